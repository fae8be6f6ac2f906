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

    // The record's JSON, encrypted, into path + "/VzData".
    template <class T>
    static bool SetData(const std::string& path, const T& data) {
        const std::string text =
            StringEncryption::EncryptDES(eng::WriteRecord(data), Constant::DussecretKey());
        if (!GetIsDirectoryExists(path)) CreateDiretore(path);
        return CreateFile(path + Constant::DataName, text);
    }
    // The decrypted text of path + "/VzData" (a plain text comes back as it is); no value when unreadable.
    static std::optional<std::string> GteText(const std::string& path) {
        auto text = eng::Storage::ReadAll(path + Constant::DataName);
        if (!text) return std::nullopt;
        return StringEncryption::DecryptDES(*text, Constant::DussecretKey());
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
