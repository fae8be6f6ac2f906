/*
 * Decodes, checks, repairs and cuts UTF-8 text. Next is the one decoder: the functions that take
 * UTF-8 text walk it by calling Next until pos reaches the end or a limit, so they agree on where
 * a character ends. Append is its counterpart for writing, used by Sanitize and Encode.
 */
#include "engine/platform/Utf8.h"

namespace eng::utf8 {

// pos must be below text.size(), as the first byte is read unchecked. The bytes E2 82 AC start
// with cp = 2, which grows to 0x82 and then to 0x20AC, and pos moves by 3. After a bad sequence
// pos moves by just one byte, so in E2 41 the 'A' is still read.
char32_t Next(std::string_view text, size_t& pos) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len;
    char32_t cp;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        // min is the smallest value that needs this many bytes. C0 80 decodes to 0, below 0x80,
        // and is refused further down as an overlong form.
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + static_cast<size_t>(len) > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + static_cast<size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<size_t>(len);
    return cp;
}

bool IsValid(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t at = pos;
        const char32_t cp = Next(text, pos);
        // A real U+FFFD in the text takes three bytes; a replacement takes one.
        if (cp == kReplacement && pos == at + 1) return false;
    }
    return true;
}

// The reverse of Next: 0x20AC falls in the three-byte range and is written as E2 82 AC.
void Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The result can outgrow the reserved size, since one bad byte turns into the three bytes of
// U+FFFD.
std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) Append(out, Next(text, pos));
    return out;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
    return n;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();) out += Next(text, pos);
    return out;
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

// Bytes are copied as they stand, so bad sequences stay in and count as one each. For "a", a
// three-byte character and "b", a limit of 2 keeps 4 bytes.
std::string Truncate(std::string_view text, size_t maxCodePoints) {
    size_t pos = 0;
    for (size_t n = 0; n < maxCodePoints && pos < text.size(); ++n) Next(text, pos);
    return std::string(text.substr(0, pos));
}

}  // namespace eng::utf8
