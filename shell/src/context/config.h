// The compiled-in application context: who the program is, its one window,
// where the client comes from, plugin settings, grants and the asset table.
// Built once at start-up by build_app_context and never changed afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/assets.h"
#include "context/capabilities.h"
#include "core/result.h"
#include "core/version.h"
#include "core/window_config.h"

namespace kestrane::context {

struct Url {
    std::string scheme;
    std::string host;
    std::uint16_t port = 0;
    std::string path;
};

struct UpdaterConfig {
    std::vector<std::string> endpoints;
    std::string pubkey;  // Base64 of the minisign public-key text
    std::string windows_install_mode;
};

struct DeepLinkConfig {
    std::vector<std::string> desktop_schemes;
};

struct Configuration {
    std::string product_name;
    std::string version;
    std::string identifier;
    std::vector<WindowConfig> windows;
    Url dev_url;
    std::string frontend_dist;  // web build folder, relative to the shell's folder
    std::vector<std::string> bundle_icons;
    DeepLinkConfig deep_link;
    UpdaterConfig updater;
    bool content_security_policy = false;
};

struct PackageInfo {
    std::string name;
    Version version;
};

struct AppContext {
    Configuration config;
    PackageInfo package;
    Capabilities capabilities;
    AssetTable assets;
};

// The program's version text, a build setting ("1.4.0" unless the build
// names another).
std::string_view configured_version();
// The update manifest's address and the Base64 of the release signing key, build settings too.
std::string_view configured_updater_endpoint();
std::string_view configured_updater_pubkey();

// The texts parsed while the context is built; the compiled-in values unless a
// test build asks for others to show how a parse failure ends the start.
struct ContextTexts {
    std::string_view version = configured_version();
    std::string_view dev_url = "http://localhost:5173/";
};

// The program's own version: three plain numbers, no pre-release or build part.
Result<Version> parse_semantic_version(std::string_view text);
Result<Url> parse_url(std::string_view text);

Result<AppContext> build_app_context(AssetTable assets, const ContextTexts& texts = {});

}  // namespace kestrane::context
