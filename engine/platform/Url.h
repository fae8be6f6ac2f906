#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The parts of an http or https address. Only these two schemes are ever
// fetched or opened: a setting or a server reply naming file:// or a shell
// trick must not reach curl or the desktop opener.
struct HttpUrl {
    std::string scheme;  // "http" or "https", lowercase
    std::string host;    // name, IPv4, or [IPv6] with its brackets
    int port = 0;        // 0: the scheme's default
    std::string rest;    // path, query and fragment, "" or starting with '/', '?' or '#'
};

// Strict parse: no whitespace or control characters, no user info, a host of
// letters, digits, '-' and '.', or a bracketed IPv6 literal, a port 1..65535.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url);

// A server host setting: "host", "host:port", or the same after "http://" or
// "https://", with nothing after it (a trailing '/' is allowed and dropped).
// Returns the canonical text, or nullopt.
std::optional<std::string> CanonicalHost(std::string_view text);

// Percent-encodes for an application/x-www-form-urlencoded body (space as '+').
std::string FormEncode(std::string_view text);

}  // namespace eng
