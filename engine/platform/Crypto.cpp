#include "engine/platform/Crypto.h"

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <array>
#include <cstdint>

namespace eng::crypto {
namespace {

constexpr size_t kBlock = DES_BLOCK_SIZE;

const std::uint8_t* Bytes(std::string_view s) {
    return reinterpret_cast<const std::uint8_t*>(s.data());
}
std::uint8_t* Bytes(std::string& s) {
    return reinterpret_cast<std::uint8_t*>(s.data());
}

// Weak keys still give a usable schedule; parity bits are ignored, as the
// save format expects the key bytes to be taken as they are.
void SetKey(des_ctx& ctx, std::string_view key8) {
    des_set_key(&ctx, Bytes(key8));
}

void EncryptBlocks(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a Base64 character, or -1.
int Sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int Nibble(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string DesCbcEncrypt(std::string_view plain, std::string_view key8, std::string_view iv8) {
    if (key8.size() != kBlock || iv8.size() != kBlock) return {};
    const size_t pad = kBlock - plain.size() % kBlock;  // always 1..8: a full block when aligned
    std::string buf(plain);
    buf.append(pad, static_cast<char>(pad));
    des_ctx ctx;
    SetKey(ctx, key8);
    std::array<std::uint8_t, kBlock> iv;
    std::copy(iv8.begin(), iv8.end(), iv.begin());
    std::string out(buf.size(), '\0');
    cbc_encrypt(&ctx, EncryptBlocks, kBlock, iv.data(), buf.size(), Bytes(out), Bytes(buf));
    return out;
}

std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key8,
                                         std::string_view iv8) {
    if (key8.size() != kBlock || iv8.size() != kBlock) return std::nullopt;
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    des_ctx ctx;
    SetKey(ctx, key8);
    std::array<std::uint8_t, kBlock> iv;
    std::copy(iv8.begin(), iv8.end(), iv.begin());
    std::string out(cipher.size(), '\0');
    cbc_decrypt(&ctx, DecryptBlocks, kBlock, iv.data(), cipher.size(), Bytes(out), Bytes(cipher));
    const auto pad = static_cast<unsigned char>(out.back());
    if (pad < 1 || pad > kBlock) return std::nullopt;
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) != pad) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t(std::uint8_t(bytes[i])) << 16) |
                                (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) | std::uint8_t(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v =
            (std::uint32_t(std::uint8_t(bytes[i])) << 16) | (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pads = 0;
        for (int k = 0; k < 4; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if (c == '=') {
                // Padding only in the last two places of the last quantum.
                if (!last || k < 2) return std::nullopt;
                v[k] = 0;
                ++pads;
            } else {
                if (pads > 0) return std::nullopt;  // data after '='
                v[k] = Sextet(c);
                if (v[k] < 0) return std::nullopt;
            }
        }
        const std::uint32_t n = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) |
                                (std::uint32_t(v[2]) << 6) | std::uint32_t(v[3]);
        // The bits that padding leaves unused must be zero, or two texts would decode alike.
        if (pads == 1 && (n & 0xFF) != 0) return std::nullopt;
        if (pads == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        out += static_cast<char>((n >> 16) & 0xFF);
        if (pads < 2) out += static_cast<char>((n >> 8) & 0xFF);
        if (pads < 1) out += static_cast<char>(n & 0xFF);
    }
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), Bytes(bytes));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest;
    md5_digest(&ctx, digest.size(), digest.data());
    return HexEncode(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string HexEncode(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::optional<std::string> HexDecode(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = Nibble(static_cast<unsigned char>(hex[i]));
        const int lo = Nibble(static_cast<unsigned char>(hex[i + 1]));
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>((hi << 4) | lo);
    }
    return out;
}

std::string EncryptToBase64(std::string_view plain, std::string_view key8, std::string_view iv8) {
    if (key8.size() != kBlock || iv8.size() != kBlock) return {};
    return Base64Encode(DesCbcEncrypt(plain, key8, iv8));
}

std::optional<std::string> DecryptFromBase64(std::string_view text, std::string_view key8,
                                             std::string_view iv8) {
    auto raw = Base64Decode(text);
    if (!raw) return std::nullopt;
    return DesCbcDecrypt(*raw, key8, iv8);
}

}  // namespace eng::crypto
