#include "context/url_pattern.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kestrane::context {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool valid_scheme(std::string_view scheme) {
    if (scheme.empty() || std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) {
        return false;
    }
    return std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.';
    });
}

bool valid_host_char(unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
}

Error not_an_address(std::string_view text) {
    return Error{"\"" + std::string(text) + "\" is not a valid address"};
}

}  // namespace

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

int Address::port_or_default() const {
    if (!port.empty()) {
        int value = 0;
        std::from_chars(port.data(), port.data() + port.size(), value);
        return value;
    }
    return protocol == "https" ? 443 : 80;
}

Result<Address> parse_address(std::string_view text) {
    if (std::any_of(text.begin(), text.end(),
                    [](unsigned char c) { return c <= 0x20 || c == 0x7f || c == '\\'; })) {
        return not_an_address(text);
    }
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || !valid_scheme(text.substr(0, colon))) {
        return not_an_address(text);
    }
    Address address;
    address.protocol = lower(text.substr(0, colon));
    std::string_view after = text.substr(colon + 1);
    if (after.substr(0, 2) != "//") {
        // Web addresses always carry an authority here; the forms browsers
        // repair ("http:host") are refused rather than guessed at.
        if (address.protocol == "http" || address.protocol == "https") {
            return not_an_address(text);
        }
        address.rest = std::string(after);
        return address;
    }
    address.hierarchical = true;
    after.remove_prefix(2);
    const auto authority_end = std::min(after.find_first_of("/?#"), after.size());
    std::string_view authority = after.substr(0, authority_end);
    address.rest = std::string(after.substr(authority_end));
    if (address.rest.empty()) {
        address.rest = "/";
    }
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        address.userinfo = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return not_an_address(text);
        }
        host = authority.substr(0, close + 1);
        std::string_view tail = authority.substr(close + 1);
        if (!tail.empty()) {
            if (tail.front() != ':') {
                return not_an_address(text);
            }
            port = tail.substr(1);
        }
        if (!std::all_of(host.begin() + 1, host.end() - 1, [](unsigned char c) {
                return std::isxdigit(c) != 0 || c == ':' || c == '.';
            })) {
            return not_an_address(text);
        }
    } else {
        if (const auto port_colon = authority.find(':'); port_colon != std::string_view::npos) {
            host = authority.substr(0, port_colon);
            port = authority.substr(port_colon + 1);
        }
        if (!std::all_of(host.begin(), host.end(), valid_host_char)) {
            return not_an_address(text);
        }
    }
    if (host.empty()) {
        return not_an_address(text);
    }
    if (!port.empty()) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (ec != std::errc{} || end != port.data() + port.size() || value > 65535) {
            return not_an_address(text);
        }
    }
    address.host = lower(host);
    address.port = std::string(port);
    return address;
}

Result<UrlPattern> parse_url_pattern(std::string_view pattern) {
    const auto colon = pattern.find(':');
    if (colon == std::string_view::npos || !valid_scheme(pattern.substr(0, colon))) {
        return Error{"invalid address pattern \"" + std::string(pattern) + "\""};
    }
    UrlPattern parsed;
    parsed.protocol = lower(pattern.substr(0, colon));
    std::string_view after = pattern.substr(colon + 1);
    if (after.substr(0, 2) != "//") {
        parsed.rest = after.empty() ? "*" : std::string(after);
        return parsed;
    }
    parsed.hierarchical = true;
    after.remove_prefix(2);
    const auto authority_end = std::min(after.find('/'), after.size());
    const std::string_view authority = after.substr(0, authority_end);
    if (authority_end < after.size()) {
        parsed.rest = std::string(after.substr(authority_end));
    }
    const auto port_colon = authority.rfind(':');
    parsed.host = lower(authority.substr(0, port_colon));
    if (port_colon != std::string_view::npos) {
        parsed.port = std::string(authority.substr(port_colon + 1));
    }
    if (parsed.host.empty()) {
        return Error{"invalid address pattern \"" + std::string(pattern) + "\""};
    }
    return parsed;
}

bool glob_matches(std::string_view pattern, std::string_view text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool matches(const UrlPattern& pattern, const Address& address) {
    if (pattern.protocol != address.protocol) {
        return false;
    }
    if (pattern.hierarchical != address.hierarchical) {
        return false;
    }
    return glob_matches(pattern.host, address.host) && glob_matches(pattern.port, address.port) &&
           glob_matches(pattern.rest, address.rest);
}

Result<Address> admit(const UrlScope& scope, std::string_view text) {
    auto address = parse_address(text);
    if (!address) {
        return Error{"\"" + std::string(text) + "\" is outside the allowed addresses"};
    }
    const auto matching = [&address](const std::string& written) {
        auto pattern = parse_url_pattern(written);
        return pattern.ok() && matches(pattern.value(), address.value());
    };
    if (std::any_of(scope.deny.begin(), scope.deny.end(), matching) ||
        std::none_of(scope.allow.begin(), scope.allow.end(), matching)) {
        return Error{"\"" + std::string(text) + "\" is outside the allowed addresses"};
    }
    return address;
}

}  // namespace kestrane::context
