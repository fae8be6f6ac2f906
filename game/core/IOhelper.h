#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/JsonRecord.h"
#include "engine/platform/Storage.h"
#include "game/core/Constant.h"
#include "game/core/StringEncryption.h"

// Whole-file helpers of the save; every path is a full path.
class IOhelper {
public:
    static bool GetIsFileExists(const std::string& fileName) { return eng::Storage::Exists(fileName); }
    static bool GetIsDirectoryExists(const std::string& directoreNamePath) {
        return eng::Storage::Exists(directoreNamePath);
    }
    static bool CreateDiretore(const std::string& filename) { return eng::Storage::EnsureDir(filename); }
    // Replaces the file as a whole: a failed write leaves the old file as it was.
    static bool CreateFile(const std::string& fileNamePath, std::string_view content) {
        return eng::Storage::WriteAtomic(fileNamePath, content);
    }
    static bool DeleteFile(const std::string& path) { return eng::Storage::Delete(path); }

    // The save's file text of a record's JSON, and the JSON of a file text (a
    // plain JSON text comes back as it is). Every save read and write goes through these.
    static std::string Encrypt(std::string_view json) {
        return StringEncryption::EncryptDES(json, Constant::DussecretKey());
    }
    static std::string Decrypt(std::string_view fileText) {
        return StringEncryption::DecryptDES(Unwrapped(fileText), Constant::DussecretKey());
    }
    // The file text without what an editor or a mail program may add around
    // it: a UTF-8 byte-order mark, white space before and after, and line
    // breaks inside the Base64 text. Anything else stays, and is refused later.
    static std::string Unwrapped(std::string_view fileText) {
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        if (fileText.substr(0, kBom.size()) == kBom) fileText.remove_prefix(kBom.size());
        constexpr std::string_view kSpace = " \t\r\n";
        const size_t first = fileText.find_first_not_of(kSpace);
        if (first == std::string_view::npos) return {};
        fileText = fileText.substr(first, fileText.find_last_not_of(kSpace) - first + 1);
        std::string out;
        out.reserve(fileText.size());
        const bool json = fileText.front() == '{';
        for (char c : fileText)
            if (json || (c != '\r' && c != '\n')) out += c;
        return out;
    }

    // The record's JSON, encrypted, into path + "/VzData".
    template <class T>
    static bool SetData(const std::string& path, const T& data) {
        const std::string text = Encrypt(eng::WriteRecord(data));
        if (!GetIsDirectoryExists(path)) CreateDiretore(path);
        return CreateFile(path + Constant::DataName, text);
    }
    // The file text of path + "/VzData", telling a missing file from an unreadable one.
    static eng::Storage::ReadStatus ReadFile(const std::string& path, std::string& fileText) {
        return eng::Storage::Read(path + Constant::DataName, fileText);
    }
    // The decrypted text of path + "/VzData"; no value when it cannot be read.
    static std::optional<std::string> GteText(const std::string& path) {
        std::string fileText;
        if (ReadFile(path, fileText) != eng::Storage::ReadStatus::Ok) return std::nullopt;
        return Decrypt(fileText);
    }
    // JSON text into a record; false (out keeps its values) when it is not JSON.
    template <class T>
    static bool StringToObj(std::string_view text, T& out) {
        return eng::ReadRecord(text, out);
    }
    template <class T>
    static std::string ObjToString(const T& data) {
        return eng::WriteRecord(data);
    }
};
