// The grant decision for one call through the command bridge: may this page
// in this window run this operation, and which address scopes bind it.
#pragma once

#include <string_view>

#include "context/capabilities.h"
#include "core/result.h"

namespace kestrane::context {

// The scopes handed to an allowed plugin operation (either may be absent).
struct Grant {
    const UrlScope* command_scope = nullptr;
    const UrlScope* plugin_scope = nullptr;
};

// `plugin` and `operation` as the page names them ("window", "minimize").
// Refusals name the operation.
Result<Grant> decide_plugin_call(const Capabilities& capabilities, std::string_view plugin,
                                 std::string_view operation, std::string_view window_label,
                                 bool local_page);

// The application's own commands have no grant entries: any window may call
// them from a local page, no other page may.
Result<void> decide_app_command(std::string_view name, bool local_page);

}  // namespace kestrane::context
