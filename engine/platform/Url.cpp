/*
 * Checks and splits web addresses, reduces host settings to one spelling, and encodes form text.
 * ParseHttpUrl tests the characters, cuts off the scheme and hands the part up to the path to
 * ParseAuthority, which fills in host and port. CanonicalHost takes that route for text with a
 * scheme and calls ParseAuthority directly for a bare host. Nothing is kept between calls, and
 * malformed input gives an empty result, not a repaired one.
 */
#include "engine/platform/Url.h"

#include <cctype>

namespace eng {
namespace {

// The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool IsUrlChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Printable ASCII without space, quotes, angle brackets, backslash, braces,
    // caret, backtick and pipe; bytes above 127 must come percent-encoded.
    if (u <= 0x20 || u >= 0x7F) return false;
    switch (c) {
        case '"':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
            return false;
        default:
            return true;
    }
}

// Parses "host[:port]" from the authority part; false when malformed.
bool ParseAuthority(std::string_view auth, std::string& host, int& port) {
    if (auth.empty()) return false;
    std::string_view portText;
    if (auth.front() == '[') {
        const auto close = auth.find(']');
        // At least two characters must stand between the brackets: "[::]" has its bracket at index
        // 3 and passes, "[:]" does not.
        if (close == std::string_view::npos || close < 3) return false;
        for (char c : auth.substr(1, close - 1))
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        host = std::string(auth.substr(0, close + 1));
        auth.remove_prefix(close + 1);
        if (!auth.empty()) {
            if (auth.front() != ':') return false;
            portText = auth.substr(1);
            if (portText.empty()) return false;
        }
    } else {
        // Splitting at the first colon also keeps out IPv6 without brackets: "::1" leaves an empty
        // name, and "fe80::1" leaves the port text ":1", which is not all digits.
        const auto colon = auth.find(':');
        const std::string_view name = auth.substr(0, colon);
        if (name.empty() || name.front() == '-' || name.front() == '.') return false;
        for (char c : name)
            if (!IsHostChar(c)) return false;
        host = std::string(name);
        if (colon != std::string_view::npos) {
            portText = auth.substr(colon + 1);
            if (portText.empty()) return false;
        }
    }
    // 0 can stand for "no port given" because a written port 0 is refused below.
    port = 0;
    if (!portText.empty()) {
        // Five digits at most keep p at 99999 or less, so the sum cannot overflow. "00080" is read
        // as 80, "000080" is refused.
        if (portText.size() > 5) return false;
        int p = 0;
        for (char c : portText) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            p = p * 10 + (c - '0');
        }
        if (p < 1 || p > 65535) return false;
        port = p;
    }
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return true;
}

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url) {
    for (char c : url)
        if (!IsUrlChar(c)) return std::nullopt;
    HttpUrl out;
    const auto sep = url.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    for (char c : url.substr(0, sep))
        out.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (out.scheme != "http" && out.scheme != "https") return std::nullopt;
    std::string_view after = url.substr(sep + 3);
    // "Host:8080/a?b" after the scheme gives host "host", port 8080 and rest "/a?b". With none of
    // the three marks present, end is npos and the whole remainder is the authority. An '@'
    // further on, in the path or query, is allowed.
    const auto end = after.find_first_of("/?#");
    const std::string_view auth = after.substr(0, end);
    if (auth.find('@') != std::string_view::npos) return std::nullopt;  // user info hides the real host
    if (!ParseAuthority(auth, out.host, out.port)) return std::nullopt;
    if (end != std::string_view::npos) out.rest = std::string(after.substr(end));
    return out;
}

std::optional<std::string> CanonicalHost(std::string_view text) {
    std::string prefix;
    if (text.find("://") != std::string_view::npos) {
        auto url = ParseHttpUrl(text);
        if (!url || !(url->rest.empty() || url->rest == "/")) return std::nullopt;
        prefix = url->scheme + "://";
        return prefix + url->host + (url->port ? ":" + std::to_string(url->port) : "");
    }
    for (char c : text)
        if (!IsUrlChar(c)) return std::nullopt;
    // One slash is dropped; a second one is caught by the search below. "Host:08080/" comes out as
    // "host:8080".
    if (!text.empty() && text.back() == '/') text.remove_suffix(1);
    std::string host;
    int port = 0;
    if (text.find_first_of("/?#@") != std::string_view::npos || !ParseAuthority(text, host, port))
        return std::nullopt;
    return host + (port ? ":" + std::to_string(port) : "");
}

// "a b&c" becomes "a+b%26c". A real '+' becomes "%2B", so it cannot be taken for a space. Text is
// encoded byte by byte, so a two-byte UTF-8 letter gives two escapes; the unsigned cast keeps u >>
// 4 within kHex for bytes above 127.
std::string FormEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '*') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

}  // namespace eng
