/*
 * Checks addresses against scopes of written patterns. admit parses the address once, then parses
 * each pattern it tries and compares the two part by part through matches, where glob_matches
 * handles the wildcards. Ports have a rule of their own, because a written number is compared with
 * the port actually reached.
 */
#include "context/url_pattern.h"

#include <algorithm>
#include <cctype>

namespace kestrane::context {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 0x7F.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A port written as digits is the port the address reaches, so ":80" and no
// port are the same for http; a port written with `*` matches the address's
// own port text.
bool port_matches(std::string_view pattern, const Address& address) {
    if (pattern.find('*') != std::string_view::npos) {
        return glob_matches(pattern, address.port);
    }
    const auto wanted = read_port(pattern);
    // read_port can succeed without yielding a number; such a pattern matches no port.
    return wanted.ok() && wanted.value().has_value() &&
           *wanted.value() == address.port_or_default();
}

}  // namespace

Result<UrlPattern> parse_url_pattern(std::string_view pattern) {
    const auto parts = split_url(pattern);
    // An authority with an empty host is refused rather than read as "any host"; that has to be
    // written as "*".
    if (!parts || (parts->has_authority && parts->host.empty())) {
        return Error{"invalid address pattern \"" + std::string(pattern) + "\""};
    }
    UrlPattern parsed;
    parsed.protocol = lower(parts->scheme);
    parsed.hierarchical = parts->has_authority;
    if (parts->has_authority) {
        parsed.host = lower(parts->host);
        // A port left out becomes "*", and an empty tail below leaves `rest` at its default "*",
        // so unwritten parts match anything.
        parsed.port = std::string(parts->port.value_or("*"));
    }
    if (!parts->tail.empty()) {
        parsed.rest = std::string(parts->tail);
    }
    return parsed;
}

// Walks both texts once and, on a mismatch, goes back to the latest `*` and lets it take one more
// character. With "a*bc" and "abbc", the star first takes nothing, "b" matches and "c" fails
// against the second "b"; the star then takes the first "b" and "bc" fits. Remembering one star is
// enough, since earlier ones never need to take more.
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
    // The text is used up, so what remains of the pattern may only be stars, each matching
    // nothing.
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
    return glob_matches(pattern.host, address.host) && port_matches(pattern.port, address) &&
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
    // A denied pattern wins over any allowed one. An empty allow list admits nothing, because
    // none_of is true for an empty range.
    if (std::any_of(scope.deny.begin(), scope.deny.end(), matching) ||
        std::none_of(scope.allow.begin(), scope.allow.end(), matching)) {
        return Error{"\"" + std::string(text) + "\" is outside the allowed addresses"};
    }
    return address;
}

}  // namespace kestrane::context
