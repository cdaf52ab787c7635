/*
 * Builds the application context from constants, the build's configured values and the two texts
 * in ContextTexts. The configuration is filled in first, with the development address parsed on
 * the way, then the version. The first of the two that fails to parse ends the build with its
 * error, so a caller gets a complete context or none.
 */
#include "context/config.h"

#include "core/url.h"

namespace kestrane::context {
namespace {

constexpr std::string_view product_name = "Kestrane";
constexpr std::string_view identifier = "com.kestrane.app";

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

// Leaves the syntax to parse_version, then narrows it: a version with a pre-release or build part
// is refused with the same message as text that does not parse.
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
    // Uses port_or_default rather than the written port text, so Url holds a number even when the
    // address names no port.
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
    config.updater.endpoints = {std::string(configured_updater_endpoint())};
    config.updater.pubkey = std::string(configured_updater_pubkey());
    config.updater.windows_install_mode = "passive";

    // Read back from config.version, so the text in the configuration and the parsed version in
    // the package cannot disagree.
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
