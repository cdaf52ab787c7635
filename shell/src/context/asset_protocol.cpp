#include "context/asset_protocol.h"

#include <array>
#include <optional>
#include <vector>

#include "context/content_type.h"
#include "core/utf8.h"

namespace kestrane::context {
namespace {

constexpr std::string_view host_page = "index.html";

int hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string utf8_lossy(std::string_view bytes) {
    return replace_invalid_utf8(bytes);
}

std::string percent_decode_lossy(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
            hex_value(text[i + 2]) >= 0) {
            bytes += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return utf8_lossy(bytes);
}

std::string asset_key(std::string_view path) {
    std::string key;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            key += '/';
            key += part;
        }
        start = end + 1;
    }
    return key.empty() ? "/" : key;
}

std::string origin_of(std::string_view url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos || scheme_end == 0) {
        return "null";
    }
    const auto authority_end = url.find_first_of("/?#", scheme_end + 3);
    return std::string(url.substr(0, authority_end));
}

AssetLookup find_asset(const AssetTable& table, std::string_view url, std::string_view own_origin) {
    // 1. The query and the fragment play no part.
    url = url.substr(0, url.find_first_of("?#"));

    // 2. Only addresses of our own origin carry a path. The origin must end at a
    // "/" or the end, so "app://localhost.example/" is another origin.
    std::string_view raw_path;
    if (url.starts_with(own_origin) &&
        (url.size() == own_origin.size() || url[own_origin.size()] == '/')) {
        raw_path = url.substr(own_origin.size());
    }

    // 3. One trailing "/" goes, then percent-decoding.
    if (raw_path.ends_with('/')) {
        raw_path.remove_suffix(1);
    }
    std::string path = percent_decode_lossy(raw_path);

    // 4. Empty means the host page; otherwise one leading "/" goes.
    if (path.empty()) {
        path = host_page;
    } else if (path.front() == '/') {
        path.erase(0, 1);
    }

    // 5. The path, then as a page, then as a folder's page, then the host page.
    AssetLookup lookup;
    const std::array candidates{path, path + ".html", path + "/index.html", std::string(host_page)};
    for (const auto& candidate : candidates) {
        lookup.key = asset_key(candidate);
        lookup.asset = table.find(lookup.key);
        if (lookup.asset != nullptr) {
            break;
        }
    }
    lookup.requested_path = std::move(path);
    return lookup;
}

AssetAnswer serve_asset(const AssetTable& table, std::string_view url, std::string_view own_origin,
                        std::string_view requesting_origin) {
    AssetAnswer answer;
    answer.access_control_allow_origin = std::string(requesting_origin);
    const AssetLookup lookup = find_asset(table, url, own_origin);
    if (lookup.asset == nullptr) {
        answer.status = 500;
        answer.content_type = "text/plain";
        answer.body = "asset not found: " + lookup.key;
        return answer;
    }
    auto bytes = decompress(*lookup.asset);
    if (!bytes) {
        answer.status = 500;
        answer.content_type = "text/plain";
        answer.body = bytes.error().message;
        return answer;
    }
    answer.body = std::move(bytes).value();
    // 6. Pages go out as UTF-8 text, unchanged otherwise (no security policy).
    if (lookup.key.ends_with(".html")) {
        answer.body = utf8_lossy(answer.body);
    }
    // 7. The type follows the path asked for, not the key that was found.
    answer.content_type = std::string(content_type_for(lookup.requested_path, answer.body));
    return answer;
}

}  // namespace kestrane::context
