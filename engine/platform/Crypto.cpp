/*
 * Converts bytes to and from DES-CBC ciphertext, Base64 and hexadecimal, and computes MD5 digests,
 * with nettle doing the conversions. The text-form pair chains the stages: encryption pads,
 * encrypts and then encodes, while decryption runs the other way and stops at the first stage that
 * fails. No state outlives a call, since each one builds its own context and its own copy of the
 * vector.
 */
#include "engine/platform/Crypto.h"

#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <array>
#include <cstdint>

namespace eng::crypto {
namespace {

// The key and vector sizes are checked against this too, as DES uses 8 bytes for all three.
constexpr size_t kBlock = DES_BLOCK_SIZE;

const std::uint8_t* Bytes(std::string_view s) {
    return reinterpret_cast<const std::uint8_t*>(s.data());
}
// Chosen for a non-const std::string, so output buffers can be written; views take the read-only
// overload above.
std::uint8_t* Bytes(std::string& s) {
    return reinterpret_cast<std::uint8_t*>(s.data());
}

// Weak keys still give a usable schedule; parity bits are ignored, as the
// save format expects the key bytes to be taken as they are.
void SetKey(des_ctx& ctx, std::string_view key8) {
    // Reads 8 bytes whatever the view's length, so callers must check the key's size first.
    des_set_key(&ctx, Bytes(key8));
}

// nettle's CBC functions take the context as const void*, so these two wrappers restore its type.
void EncryptBlocks(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// nettle's decoders skip whitespace and accept text the save format never
// holds, so the strict rules are checked first and nettle only converts.
bool IsSextet(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Call it only for characters that passed IsSextet: anything unknown would come out as 63, like
// '/'.
int SextetValue(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return c == '+' ? 62 : 63;
}

// Whole quanta, the standard alphabet, '=' only in the last two places of the
// last quantum, and zero bits under the padding (else two texts decode alike).
bool StrictBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    // Counting stops at two, so in "A===" the third '=' from the end stays in the data part and
    // fails the alphabet check.
    size_t pads = 0;
    while (pads < 2 && pads < text.size() && text[text.size() - 1 - pads] == '=') ++pads;
    const size_t data = text.size() - pads;
    for (size_t i = 0; i < data; ++i)
        if (!IsSextet(static_cast<unsigned char>(text[i]))) return false;
    if (pads == 0) return true;
    // At least one pad means at least four characters, so data is 2 or more and this index is
    // valid.
    const int last = SextetValue(static_cast<unsigned char>(text[data - 1]));
    // One pad leaves 2 unused bits in the last character, two pads leave 4. "TQ==" passes because
    // Q is 16, with its low four bits zero; "TR==" is refused because R is 17.
    return pads == 1 ? (last & 0x3) == 0 : (last & 0xF) == 0;
}

bool IsHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string DesCbcEncrypt(std::string_view plain, std::string_view key8, std::string_view iv8) {
    if (key8.size() != kBlock || iv8.size() != kBlock) return {};
    const size_t pad = kBlock - plain.size() % kBlock;  // always 1..8: a full block when aligned
    std::string buf(plain);
    // Each added byte holds the number of bytes added: 5 bytes of input gain three bytes of value
    // 3, and 8 bytes gain eight of value 8. Decryption can therefore always tell how much to
    // remove.
    buf.append(pad, static_cast<char>(pad));
    des_ctx ctx;
    SetKey(ctx, key8);
    std::array<std::uint8_t, kBlock> iv;
    // CBC overwrites the vector with the last ciphertext block as it runs, so it works on a copy
    // and the caller's stays unchanged.
    std::copy(iv8.begin(), iv8.end(), iv.begin());
    std::string out(buf.size(), '\0');
    cbc_encrypt(&ctx, EncryptBlocks, kBlock, iv.data(), buf.size(), Bytes(out), Bytes(buf));
    return out;
}

std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key8,
                                         std::string_view iv8) {
    if (key8.size() != kBlock || iv8.size() != kBlock) return std::nullopt;
    // Refusing empty input here is also what makes out.back() valid below.
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    des_ctx ctx;
    SetKey(ctx, key8);
    std::array<std::uint8_t, kBlock> iv;
    std::copy(iv8.begin(), iv8.end(), iv.begin());
    std::string out(cipher.size(), '\0');
    cbc_decrypt(&ctx, DecryptBlocks, kBlock, iv.data(), cipher.size(), Bytes(out), Bytes(cipher));
    const auto pad = static_cast<unsigned char>(out.back());
    // The range is checked before the loop, so out.size() - pad cannot wrap: out holds at least 8
    // bytes and pad is at most 8.
    if (pad < 1 || pad > kBlock) return std::nullopt;
    // Every padding byte must repeat the count. Sixteen bytes ending in 3 3 3 give 13 bytes of
    // text; an ending of 1 2 3 is refused.
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) != pad) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    // This is the exact length, padding included: 5 bytes give 8 characters. The raw encoder adds
    // no terminating zero.
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), Bytes(bytes));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (!StrictBase64(text)) return std::nullopt;
    // An upper bound on the decoded size; the real count comes back in length, and the resize
    // below trims the rest. Empty text decodes to an empty string, not to nullopt.
    std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, Bytes(out), text.size(), text.data()) ||
        !base64_decode_final(&ctx))
        return std::nullopt;
    out.resize(length);
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), Bytes(bytes));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest;
    md5_digest(&ctx, digest.size(), digest.data());
    // The 16 raw digest bytes are viewed as characters only to share the hexadecimal encoder.
    return HexEncode(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string HexEncode(std::string_view bytes) {
    std::string out(BASE16_ENCODE_LENGTH(bytes.size()), '\0');
    base16_encode_update(out.data(), bytes.size(), Bytes(bytes));
    return out;
}

std::optional<std::string> HexDecode(std::string_view hex) {
    // Two digits make one byte, so an odd count cannot be read whole.
    if (hex.size() % 2 != 0) return std::nullopt;
    for (char c : hex)
        if (!IsHexDigit(static_cast<unsigned char>(c))) return std::nullopt;
    std::string out(BASE16_DECODE_LENGTH(hex.size()), '\0');
    base16_decode_ctx ctx;
    base16_decode_init(&ctx);
    size_t length = out.size();
    if (!base16_decode_update(&ctx, &length, Bytes(out), hex.size(), hex.data()) ||
        !base16_decode_final(&ctx))
        return std::nullopt;
    out.resize(length);
    return out;
}

std::string EncryptToBase64(std::string_view plain, std::string_view key8, std::string_view iv8) {
    // An empty result always means a bad key or vector size: even empty text is padded to one
    // block, which encodes to 12 characters.
    if (key8.size() != kBlock || iv8.size() != kBlock) return {};
    return Base64Encode(DesCbcEncrypt(plain, key8, iv8));
}

std::optional<std::string> DecryptFromBase64(std::string_view text, std::string_view key8,
                                             std::string_view iv8) {
    // Empty text passes this step as zero bytes and is then refused by DesCbcDecrypt, which needs
    // at least one block.
    auto raw = Base64Decode(text);
    if (!raw) return std::nullopt;
    return DesCbcDecrypt(*raw, key8, iv8);
}

}  // namespace eng::crypto
