#include "context/config.h"

#include <charconv>
#include <limits>

namespace kestrane::context {
namespace {

constexpr std::string_view product_name = "Kestrane";
constexpr std::string_view identifier = "com.kestrane.app";

// Version, update endpoint and release signing key are build settings (CMake
// cache variables KESTRANE_VERSION, KESTRANE_UPDATER_ENDPOINT and
// KESTRANE_UPDATER_PUBKEY) whose defaults are the values below. The key is the
// public half only (Base64 of the minisign public-key file); the secret key is
// kept by the release signer, outside the repository.
#ifndef KESTRANE_VERSION_TEXT
#define KESTRANE_VERSION_TEXT "1.4.0"
#endif
#ifndef KESTRANE_UPDATER_PUBKEY
#define KESTRANE_UPDATER_PUBKEY                                                                    \
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNTA3QTE2MTQ1MDhFRTkzNgpSV1EyNlk1UUZCWjZV" \
    "SE"                                                                                           \
    "xKblJaaFAxZGg2TElMUUFjMW55cEhmZVo1SWd5ckVkTGJERmE4MVY1cQo="
#endif
#ifndef KESTRANE_UPDATER_ENDPOINT
#define KESTRANE_UPDATER_ENDPOINT "https://www.kestrane.com/download/latest.json"
#endif
constexpr std::string_view updater_pubkey = KESTRANE_UPDATER_PUBKEY;
constexpr std::string_view updater_endpoint = KESTRANE_UPDATER_ENDPOINT;

Result<std::uint64_t> parse_number(std::string_view text, std::string_view what) {
    std::uint64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Semantic versions forbid leading zeros in numeric parts.
    if (text.empty() || ec != std::errc{} || ptr != end ||
        (text.size() > 1 && text.front() == '0')) {
        return Error{"invalid " + std::string(what) + " \"" + std::string(text) + "\""};
    }
    return value;
}

WindowConfig main_window() {
    WindowConfig window;
    window.label = "main";
    window.url = "index.html";
    window.title = std::string(product_name);
    window.width = 1280;
    window.height = 800;
    window.min_width = 900;
    window.min_height = 600;
    window.center = true;
    window.decorations = false;
    window.shadow = true;
    return window;
}

}  // namespace

std::string_view configured_version() {
    return KESTRANE_VERSION_TEXT;
}

Result<SemanticVersion> parse_semantic_version(std::string_view text) {
    SemanticVersion version;
    std::uint64_t* parts[] = {&version.major, &version.minor, &version.patch};
    std::string_view rest = text;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto dot = i < 2 ? rest.find('.') : rest.size();
        if (dot == std::string_view::npos) {
            return Error{"invalid version \"" + std::string(text) + "\""};
        }
        auto number = parse_number(rest.substr(0, dot), "version");
        if (!number) {
            return Error{"invalid version \"" + std::string(text) + "\""};
        }
        *parts[i] = number.value();
        rest = i < 2 ? rest.substr(dot + 1) : std::string_view{};
    }
    return version;
}

Result<Url> parse_url(std::string_view text) {
    const auto scheme_end = text.find("://");
    if (scheme_end == std::string_view::npos || scheme_end == 0) {
        return Error{"invalid address \"" + std::string(text) + "\""};
    }
    Url url;
    url.scheme = std::string(text.substr(0, scheme_end));
    const auto authority_start = scheme_end + 3;
    const auto path_start = std::min(text.find('/', authority_start), text.size());
    const std::string_view authority = text.substr(authority_start, path_start - authority_start);
    const auto colon = authority.rfind(':');
    url.host = std::string(authority.substr(0, colon));
    if (url.host.empty()) {
        return Error{"invalid address \"" + std::string(text) + "\""};
    }
    if (colon != std::string_view::npos) {
        auto port = parse_number(authority.substr(colon + 1), "port");
        if (!port || port.value() > std::numeric_limits<std::uint16_t>::max()) {
            return Error{"invalid address \"" + std::string(text) + "\""};
        }
        url.port = static_cast<std::uint16_t>(port.value());
    } else {
        url.port = url.scheme == "https" ? 443 : 80;
    }
    url.path = path_start < text.size() ? std::string(text.substr(path_start)) : "/";
    return url;
}

Result<AppContext> build_app_context(AssetTable assets, const ContextTexts& texts) {
    AppContext context;
    auto& config = context.config;
    config.product_name = std::string(product_name);
    config.version = std::string(texts.version);
    config.identifier = std::string(identifier);
    config.windows.push_back(main_window());

    auto dev_url = parse_url(texts.dev_url);
    if (!dev_url) {
        return dev_url.error();
    }
    config.dev_url = std::move(dev_url).value();
    config.frontend_dist = "../web/dist";
    config.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                           "icons/icon.icns", "icons/icon.ico"};
    config.deep_link.desktop_schemes = {"kestrane"};
    config.updater.endpoints = {std::string(updater_endpoint)};
    config.updater.pubkey = std::string(updater_pubkey);
    config.updater.windows_install_mode = "passive";

    auto version = parse_semantic_version(config.version);
    if (!version) {
        return version.error();
    }
    context.package = PackageInfo{config.product_name, version.value()};
    context.capabilities = build_capabilities();
    context.assets = assets;
    return context;
}

}  // namespace kestrane::context
