// Reading a link the way a browser's URL parser does (the WHATWG URL rules),
// for what a deep link can be: an absolute URL whose scheme is not one of the
// special ones (http, https, ws, wss, ftp, file). Those are answered with their
// scheme only, since none of them can be a link of ours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

struct LinkUrl {
    std::string scheme;  // lower case
    bool special = false;
    std::string username;
    std::string password;
    std::optional<std::string> host;  // serialized; empty for "scheme:///path"
    std::optional<std::uint16_t> port;
    bool opaque_path = false;
    std::string opaque;  // the path when opaque_path
    std::vector<std::string> path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

// Nothing when the text is not an absolute URL. Bytes that are not UTF-8 read
// as U+FFFD, as a text decoder would give them.
std::optional<LinkUrl> parse_link_url(std::string_view raw);

// The URL's text as a browser gives it back (href). Empty for special schemes.
std::string serialize_link_url(const LinkUrl& url);

}  // namespace kestrane
