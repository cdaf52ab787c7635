#include "context/config.h"

#include "core/url.h"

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

Result<Version> parse_semantic_version(std::string_view text) {
    auto version = parse_version(text);
    if (!version || !version.value().pre_release.empty() || !version.value().build.empty()) {
        return Error{"invalid version \"" + std::string(text) + "\""};
    }
    return version;
}

Result<Url> parse_url(std::string_view text) {
    auto address = parse_address(text);
    if (!address || !address.value().hierarchical) {
        return Error{"invalid address \"" + std::string(text) + "\""};
    }
    Url url;
    url.scheme = address.value().protocol;
    url.host = address.value().host;
    url.port = static_cast<std::uint16_t>(address.value().port_or_default());
    url.path = address.value().rest;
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
