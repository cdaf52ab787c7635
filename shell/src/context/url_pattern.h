// Address scopes: which addresses the HTTP client may reach and the link
// opener may hand to the system, read strictly (core/url.h). A pattern names
// a protocol and, for web addresses, a host and a port; `*` matches any text,
// and a part the pattern does not write matches anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/url.h"

namespace kestrane::context {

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
