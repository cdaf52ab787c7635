/*
 * Splits an address into views of its parts, then builds the strict reading on top of that split.
 * parse_address first rejects unwanted characters, calls split_url, and checks host and port
 * before it copies the parts into an Address that owns its strings. Address::text puts those parts
 * together again, and port_or_default reads the stored port digits with the same read_port that
 * checked them.
 */
#include "core/url.h"

#include <algorithm>
#include <cctype>

namespace kestrane {
namespace {

bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_scheme_char(char c) {
    return is_alpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char above 0x7F can be.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool valid_host_char(unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
}

// The size test comes first: for a lone "[" the range between the brackets would run backwards.
bool valid_ipv6_literal(std::string_view host) {
    return host.size() >= 2 && host.front() == '[' && host.back() == ']' &&
           std::all_of(host.begin() + 1, host.end() - 1, [](unsigned char c) {
               return std::isxdigit(c) != 0 || c == ':' || c == '.';
           });
}

Error not_an_address(std::string_view text) {
    return Error{"\"" + std::string(text) + "\" is not a valid address"};
}

// Userinfo, host and port of an authority. The port's ':' is the first one
// outside brackets, so an IPv6 address keeps its own.
void split_authority(std::string_view authority, UrlParts& parts) {
    // The last '@' ends the userinfo: "a@b@host" gives userinfo "a@b" and host "host".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        parts.userinfo = authority.substr(0, at);
        authority.remove_prefix(at + 1);
    }
    // In "[::1]:8080" the colons inside the brackets are passed over, leaving host "[::1]" and
    // port "8080".
    bool inside_brackets = false;
    for (std::size_t i = 0; i < authority.size(); ++i) {
        const char c = authority[i];
        if (c == '[') {
            inside_brackets = true;
        } else if (c == ']') {
            inside_brackets = false;
        } else if (c == ':' && !inside_brackets) {
            parts.host = authority.substr(0, i);
            parts.port = authority.substr(i + 1);
            return;
        }
    }
    // No port separator was found, so port stays unset, whereas "host:" sets it to an empty text.
    parts.host = authority;
}

}  // namespace

// The parts are views into `text`, which must outlive them. Empty text has no colon, so the test
// stops before text.front() is read.
std::optional<UrlParts> split_url(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !is_alpha(text.front()) ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                     is_scheme_char)) {
        return std::nullopt;
    }
    UrlParts parts;
    parts.scheme = text.substr(0, colon);
    std::string_view rest = text.substr(colon + 1);
    if (rest.starts_with("//")) {
        parts.has_authority = true;
        rest.remove_prefix(2);
        // With no delimiter find_first_of gives npos, the largest size_t, and the minimum falls
        // back to the whole rest.
        const auto authority_end = std::min(rest.find_first_of("/?#"), rest.size());
        split_authority(rest.substr(0, authority_end), parts);
        rest.remove_prefix(authority_end);
    }
    parts.tail = rest;
    // The fragment is cut before the query because a '?' after '#' belongs to the fragment:
    // "/a#b?c" has path "/a", fragment "b?c" and no query.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        parts.fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        parts.query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    parts.path = rest;
    return parts;
}

Result<std::optional<std::uint16_t>> read_port(std::string_view digits) {
    if (digits.empty()) {
        return std::optional<std::uint16_t>{};
    }
    unsigned value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return Error{"the port is not a number"};
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Checking after each digit keeps value at or below 655359 before the test, so a long run
        // of digits cannot overflow it. Leading zeros pass: "0080" reads as 80.
        if (value > 65535) {
            return Error{"the port is above 65535"};
        }
    }
    return std::optional<std::uint16_t>{static_cast<std::uint16_t>(value)};
}

std::string Address::text() const {
    if (!hierarchical) {
        return protocol + ":" + rest;
    }
    std::string out = protocol + "://";
    if (!userinfo.empty()) {
        out += userinfo + "@";
    }
    out += host;
    if (!port.empty()) {
        out += ":" + port;
    }
    return out + rest;
}

// An empty or unreadable port falls back to 443 for https and to 80 for every other protocol.
int Address::port_or_default() const {
    if (const auto number = read_port(port); number && number.value()) {
        return *number.value();
    }
    return protocol == "https" ? 443 : 80;
}

Result<Address> parse_address(std::string_view text) {
    // Comparing as unsigned char matters: where char is signed, bytes from 0x80 up would be
    // negative and count as control characters.
    if (std::any_of(text.begin(), text.end(),
                    [](unsigned char c) { return c <= 0x20 || c == 0x7f || c == '\\'; })) {
        return not_an_address(text);
    }
    const auto parts = split_url(text);
    if (!parts) {
        return not_an_address(text);
    }
    Address address;
    address.protocol = lower(parts->scheme);
    address.rest = std::string(parts->tail);
    if (!parts->has_authority) {
        // Web addresses always carry an authority here; the forms browsers
        // repair ("http:host") are refused rather than guessed at.
        if (address.protocol == "http" || address.protocol == "https") {
            return not_an_address(text);
        }
        // Host, port and userinfo stay empty here; "mailto:a@b" keeps "a@b" in rest.
        return address;
    }
    address.hierarchical = true;
    if (address.rest.empty()) {
        address.rest = "/";
    }
    const std::string_view host = parts->host;
    const bool host_valid =
        host.starts_with('[')
            ? valid_ipv6_literal(host)
            : !host.empty() && std::all_of(host.begin(), host.end(), valid_host_char);
    if (!host_valid || !read_port(parts->port.value_or("")).ok()) {
        return not_an_address(text);
    }
    address.userinfo = std::string(parts->userinfo.value_or(""));
    address.host = lower(host);
    // Kept as written rather than as a number. "host:" ends up with an empty port like "host", so
    // text() writes both without the colon.
    address.port = std::string(parts->port.value_or(""));
    return address;
}

}  // namespace kestrane
