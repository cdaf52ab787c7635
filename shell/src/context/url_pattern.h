// Address scopes: which addresses the HTTP client may reach and the link
// opener may hand to the system. A pattern names a protocol and, for web
// addresses, a host and a port; `*` matches any text, and a part the pattern
// does not write matches anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace kestrane::context {

// An address split the way the scopes look at it. Protocol and host are in
// lower case; `port` is empty when the address names none.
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
// an address here.
Result<Address> parse_address(std::string_view text);

struct UrlPattern {
    std::string protocol;
    bool hierarchical = false;
    std::string host = "*";
    std::string port = "*";
    std::string rest = "*";
};

Result<UrlPattern> parse_url_pattern(std::string_view pattern);
bool matches(const UrlPattern& pattern, const Address& address);

struct UrlScope {
    std::vector<std::string> allow;
    std::vector<std::string> deny;
};

// The address when the scope admits it (an allowed pattern matches and no
// denied one does), else an error naming the address.
Result<Address> admit(const UrlScope& scope, std::string_view text);

// `*` matches any run of characters, everything else itself.
bool glob_matches(std::string_view pattern, std::string_view text);

}  // namespace kestrane::context
