#pragma once
#include <string>
#include <string_view>

// The save file's cipher: DES-CBC with PKCS#7, then Base64. It keeps casual
// edits out of the save; it is not a protection of secrets.
class StringEncryption {
public:
    // The initialisation vector: the 8 bytes of the "save.iv" setting (the build's value by default).
    static std::string Keys();
    // Base64 of the encrypted UTF-8 bytes; the text unchanged when it cannot be encrypted.
    static std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey);
    // The decrypted text; on any failure "catch" is logged and the text comes back unchanged,
    // so a file of plain JSON still loads.
    static std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey);
    // As DecryptDES, telling whether the text really was a cipher text.
    static bool TryDecryptDES(std::string_view decryptString, std::string_view decryptKey, std::string& out);

    static std::string GetMD5_32(std::string_view s, std::string_view inputCharset);
    static std::string GetMd5_16(std::string_view convertString);
};
