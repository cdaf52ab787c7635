// The asset protocol on WebKitGTK: the custom URI scheme "app", whose one
// host "localhost" is the application's own origin.
#pragma once

#include <webkit2/webkit2.h>

#include "platform/shell.h"

namespace kestrane::platform::linux_shell {

inline constexpr const char* asset_scheme = "app";

// Registers the scheme on the web context, as secure and CORS-enabled so
// module scripts and fetch() to the service work from its pages.
// `assets` must outlive the web context.
void register_asset_scheme(WebKitWebContext* web_context, const AssetServer* assets);

}  // namespace kestrane::platform::linux_shell
