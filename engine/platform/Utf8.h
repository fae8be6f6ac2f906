#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text helpers. Outside text (files, server replies, player names) may
// hold any bytes; these never throw and read a bad sequence as U+FFFD.
namespace eng::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValid(std::string_view text);
// The text with every invalid sequence replaced by U+FFFD.
std::string Sanitize(std::string_view text);
// Code points, counting each invalid sequence as one.
size_t Length(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
// Appends one code point; surrogates and values past U+10FFFF become U+FFFD.
void Append(std::string& out, char32_t cp);
// At most maxCodePoints code points, never cutting one in half.
std::string Truncate(std::string_view text, size_t maxCodePoints);

// Reads one code point at text[pos] and moves pos past it. A bad sequence
// gives kReplacement and moves pos by one byte.
char32_t Next(std::string_view text, size_t& pos);

}  // namespace eng::utf8
