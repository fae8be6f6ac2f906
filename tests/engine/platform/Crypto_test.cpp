#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace eng::crypto {
namespace {

std::string Hex(std::string_view h) {
    return *HexDecode(h);
}

// FIPS 81, appendix C: the CBC example.
const std::string kFipsKey = Hex("0123456789abcdef");
const std::string kFipsIv = Hex("1234567890abcdef");
const std::string kFipsPlain = "Now is the time for all ";
const std::string kFipsCipher = "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6";

TEST(DesCbc, MatchesFips81ExampleAndAddsAFullPaddingBlock) {
    const std::string c = DesCbcEncrypt(kFipsPlain, kFipsKey, kFipsIv);
    ASSERT_EQ(c.size(), 32u);  // 24 bytes are block-aligned, so PKCS#7 adds 8 bytes of 0x08
    EXPECT_EQ(HexEncode(c.substr(0, 24)), kFipsCipher);
    EXPECT_EQ(DesCbcDecrypt(c, kFipsKey, kFipsIv), kFipsPlain);
}

TEST(DesCbc, RoundTripsEveryPaddingLength) {
    for (size_t n : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 100u}) {
        std::string plain;
        for (size_t i = 0; i < n; ++i) plain += static_cast<char>(i * 37 + 1);
        const std::string c = DesCbcEncrypt(plain, "12345678", "abcdefgh");
        EXPECT_EQ(c.size(), (n / 8 + 1) * 8) << n;
        EXPECT_EQ(DesCbcDecrypt(c, "12345678", "abcdefgh"), plain) << n;
    }
}

TEST(DesCbc, RefusesBadLengthsKeysAndPadding) {
    const std::string good = DesCbcEncrypt("hello world", "12345678", "abcdefgh");
    EXPECT_EQ(DesCbcDecrypt("", "12345678", "abcdefgh"), std::nullopt);
    EXPECT_EQ(DesCbcDecrypt(good.substr(0, 7), "12345678", "abcdefgh"), std::nullopt);
    EXPECT_EQ(DesCbcDecrypt(good + "x", "12345678", "abcdefgh"), std::nullopt);
    EXPECT_EQ(DesCbcDecrypt(good, "1234567", "abcdefgh"), std::nullopt);
    EXPECT_EQ(DesCbcDecrypt(good, "12345678", "abcdefghi"), std::nullopt);
    EXPECT_EQ(DesCbcEncrypt("x", "short", "abcdefgh"), "");

    // Cut the padding block off: what decrypts last is then our own chosen
    // bytes, so each padding rule is checked exactly.
    struct Case {
        std::string tail;
        std::optional<size_t> keep;  // plain bytes kept, or refused
    };
    const Case cases[] = {
        {std::string("\x00", 1), std::nullopt},  // pad 0
        {"\x09", std::nullopt},                  // pad above the block size
        {"\x01\x02", std::nullopt},              // pad bytes disagree
        {"\x03\x03\x02\x03", std::nullopt},
        {"\x02\x02", 14},
        {"\x01", 15},
        {std::string(8, '\x08'), 8},
    };
    for (const Case& c : cases) {
        std::string plain(16 - c.tail.size(), 'A');
        plain += c.tail;
        const std::string cipher = DesCbcEncrypt(plain, "12345678", "abcdefgh").substr(0, 16);
        auto out = DesCbcDecrypt(cipher, "12345678", "abcdefgh");
        if (c.keep) {
            ASSERT_TRUE(out.has_value()) << HexEncode(c.tail);
            EXPECT_EQ(*out, plain.substr(0, *c.keep));
        } else {
            EXPECT_EQ(out, std::nullopt) << HexEncode(c.tail);
        }
    }
}

TEST(DesCbc, TheSaveTextFormRoundTripsAndRefusesPlainJson) {
    const std::string text = EncryptToBase64("{\"gold\":5}", "61730948", Hex("a3f1097c5e2d84b6"));
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(DecryptFromBase64(text, "61730948", Hex("a3f1097c5e2d84b6")), "{\"gold\":5}");
    // A plain JSON file is not Base64, so the caller can fall back to reading it as is.
    EXPECT_EQ(DecryptFromBase64("{\"gold\":5}", "61730948", Hex("a3f1097c5e2d84b6")), std::nullopt);
    EXPECT_EQ(Base64Encode(DesCbcEncrypt(kFipsPlain, kFipsKey, kFipsIv)).substr(0, 32),
              Base64Encode(Hex(kFipsCipher)));
}

TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, text] : vectors) {
        EXPECT_EQ(Base64Encode(plain), text);
        EXPECT_EQ(Base64Decode(text), plain);
    }
    EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");  // the two characters past the letters and digits
}

TEST(Base64, RoundTripsAllBytesAtEveryLength) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    for (size_t n = 0; n <= all.size(); n += 1) {
        const std::string s = all.substr(0, n);
        const std::string t = Base64Encode(s);
        EXPECT_EQ(t.find('\n'), std::string::npos);
        EXPECT_EQ(Base64Decode(t), s) << n;
    }
}

TEST(Base64, RefusesWhatItCannotReadExactly) {
    const char* bad[] = {
        "Zg=",   // length not a multiple of 4
        "Zg",    // missing padding
        "Z===",  // too much padding
        "====",
        "=Zg=",      // padding first
        "Zg==Zg==",  // padding before the end
        "Zm=v",      // data after padding
        "Zh==",      // padding bits not zero
        "Zm9=",
        "Zm9v\n",  // line breaks and blanks are not part of the alphabet
        "Zm 9v",    "Zm9v\r\nYmFy",
        "Zm-v",  // URL-safe alphabet is a different encoding
        "Zm_v",     "Zm9\x80",      "Zm9\0",
    };
    for (const char* t : bad) EXPECT_EQ(Base64Decode(t), std::nullopt) << t;
    EXPECT_EQ(Base64Decode(std::string_view("Zm9\0", 4)), std::nullopt);
}

TEST(Md5, KnownDigests) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Hex, StrictDecode) {
    EXPECT_EQ(HexDecode("00ff7A"), std::string("\x00\xff\x7a", 3));
    EXPECT_EQ(HexEncode(std::string("\x00\xff\x7a", 3)), "00ff7a");
    EXPECT_EQ(HexDecode("abc"), std::nullopt);
    EXPECT_EQ(HexDecode("zz"), std::nullopt);
    EXPECT_EQ(HexDecode(" 0"), std::nullopt);
}

}  // namespace
}  // namespace eng::crypto
