// Absolute addresses, "scheme:[//authority]path[?query][#fragment]". One
// split of the text into its parts, as written, and the two readings the
// shell makes of it: the strict one below for every address the shell sends,
// opens or is configured with, and the browser's reading of links
// (core/link_url.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace kestrane {

// The origin every window loads the client from.
inline constexpr std::string_view app_origin = "app://localhost";

// The parts of an absolute address as written: nothing decoded, lowered or
// checked beyond the scheme's letters.
struct UrlParts {
    std::string_view scheme;
    bool has_authority = false;                // "scheme://..." rather than "scheme:opaque"
    std::optional<std::string_view> userinfo;  // before the authority's last '@'
    std::string_view host;                     // "[...]" kept around an IPv6 address
    std::optional<std::string_view> port;      // after the host's ':', maybe empty
    std::string_view tail;                     // path, query and fragment
    std::string_view path;
    std::optional<std::string_view> query;
    std::optional<std::string_view> fragment;
};

// Nothing when the text does not start with a scheme (a letter, then letters,
// digits, '+', '-' or '.') and a ':'.
std::optional<UrlParts> split_url(std::string_view text);

// A port's digits as a number: nothing for an empty text, an error for
// anything but digits or a value above 65535.
Result<std::optional<std::uint16_t>> read_port(std::string_view digits);

// An address read strictly. Protocol and host are in lower case; `port` is
// empty when the address names none.
struct Address {
    std::string protocol;       // without the ':'
    bool hierarchical = false;  // "scheme://authority/..." rather than "scheme:opaque"
    std::string userinfo;
    std::string host;
    std::string port;
    std::string rest;  // path, query and fragment (or the opaque part)

    // The address written out again from its parts: what is sent or opened,
    // so that nothing downstream reads the original text differently.
    [[nodiscard]] std::string text() const;
    [[nodiscard]] int port_or_default() const;
};

// Strict reading: an address with control characters, blanks, backslashes,
// percent signs in the host, an empty host or a port outside 0-65535 is not
// an address here, nor a web address without its "//".
Result<Address> parse_address(std::string_view text);

}  // namespace kestrane
