// How the asset protocol turns a request address into an answer from the
// embedded table. Plain functions, no platform: the scheme handler of each
// platform calls serve_asset off the main thread and hands the answer back.
#pragma once

#include <string>
#include <string_view>

#include "context/assets.h"
#include "core/url.h"

namespace kestrane::context {

struct AssetLookup {
    std::string requested_path;  // the path asked for, after decoding ("index.html" when empty)
    std::string key;             // the table key that was tried last or found
    const EmbeddedAsset* asset = nullptr;  // null when not even the host page is in the table
};

struct AssetAnswer {
    int status = 200;
    std::string content_type;
    std::string access_control_allow_origin;
    std::string body;
};

// Percent-decodes text; bytes that do not form valid UTF-8 become U+FFFD.
std::string percent_decode_lossy(std::string_view text);

// Replaces every invalid UTF-8 sequence with U+FFFD.
std::string utf8_lossy(std::string_view bytes);

// A path turned into a table key: a leading "/", parts separated by "/" or "\",
// empty and "." parts dropped, ".." parts kept as they are.
std::string asset_key(std::string_view path);

// Finds the asset for a request address of the given own origin.
AssetLookup find_asset(const AssetTable& table, std::string_view url, std::string_view own_origin);

// The whole answer: lookup, decompression and content type. requesting_origin
// is the origin of the page that asked; it is echoed for CORS.
AssetAnswer serve_asset(const AssetTable& table, std::string_view url, std::string_view own_origin,
                        std::string_view requesting_origin);

// "scheme://host[:port]" of an absolute address, or "null" when it has none.
std::string origin_of(std::string_view url);

}  // namespace kestrane::context
