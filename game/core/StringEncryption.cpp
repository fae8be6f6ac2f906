#include "game/core/StringEncryption.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"

std::string StringEncryption::Keys() {
    // The setting holds the 8 bytes as 16 hex digits.
    auto bytes = eng::crypto::HexDecode(eng::Settings::GetString("save.iv"));
    return bytes && bytes->size() == 8 ? *bytes : std::string();
}

std::string StringEncryption::EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
    const std::string iv = Keys();
    // The cipher takes exactly 8 key bytes: the first 8 characters of the key string.
    if (encryptKey.size() < 8 || iv.size() != 8) return std::string(encryptString);
    return eng::crypto::EncryptToBase64(encryptString, encryptKey.substr(0, 8), iv);
}

bool StringEncryption::TryDecryptDES(std::string_view decryptString, std::string_view decryptKey,
                                     std::string& out) {
    const std::string iv = Keys();
    // The same 8 key bytes as the writer, so a longer key string cannot make the save unreadable.
    if (decryptKey.size() < 8 || iv.size() != 8) return false;
    auto plain = eng::crypto::DecryptFromBase64(decryptString, decryptKey.substr(0, 8), iv);
    if (!plain) return false;
    out = std::move(*plain);
    return true;
}

std::string StringEncryption::DecryptDES(std::string_view decryptString, std::string_view decryptKey) {
    std::string out;
    if (TryDecryptDES(decryptString, decryptKey, out)) return out;
    eng::Log::Info("catch");
    return std::string(decryptString);
}

std::string StringEncryption::GetMD5_32(std::string_view s, std::string_view /*inputCharset*/) {
    // Our texts are UTF-8 whatever charset is named.
    return eng::crypto::Md5Hex(s);
}

std::string StringEncryption::GetMd5_16(std::string_view convertString) {
    std::string hex = eng::crypto::Md5Hex(convertString).substr(8, 16);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}
