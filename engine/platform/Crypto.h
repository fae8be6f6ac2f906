#pragma once
#include <optional>
#include <string>
#include <string_view>

// Ciphers, encodings and digests for the save file and server traffic. Every
// decoder here takes outside input, so each one refuses what it cannot read
// exactly instead of guessing, and none of them throws.
namespace eng::crypto {

// Single DES in CBC mode with PKCS#7 padding. The key and the vector must be
// exactly 8 bytes; otherwise encryption returns "" and decryption nullopt.
std::string DesCbcEncrypt(std::string_view plain, std::string_view key8, std::string_view iv8);
// nullopt when the length is not a positive multiple of 8 or the padding does not check.
std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key8,
                                         std::string_view iv8);

// Standard alphabet, '=' padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// nullopt on any character outside the alphabet (whitespace included), a
// length that is not a multiple of 4, misplaced '=' or non-zero padding bits.
std::optional<std::string> Base64Decode(std::string_view text);

// Lowercase hexadecimal MD5 digest (32 characters).
std::string Md5Hex(std::string_view bytes);

// Lowercase hexadecimal of the bytes, and its strict inverse (either case).
std::string HexEncode(std::string_view bytes);
std::optional<std::string> HexDecode(std::string_view hex);

// The save's text form: DES-CBC under the key, then Base64; and back.
std::string EncryptToBase64(std::string_view plain, std::string_view key8, std::string_view iv8);
std::optional<std::string> DecryptFromBase64(std::string_view text, std::string_view key8,
                                             std::string_view iv8);

}  // namespace eng::crypto
