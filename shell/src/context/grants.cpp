/*
 * Decides whether a call from a page may run, and with which address scopes. Plugin operations are
 * looked up in the grant list by plugin, operation, window and kind of page; the application's own
 * commands depend on the kind of page alone. Nothing is stored between calls.
 */
#include "context/grants.h"

#include <algorithm>
#include <string>

namespace kestrane::context {
namespace {

std::string operation_name(std::string_view plugin, std::string_view operation) {
    return std::string(plugin) + "." + std::string(operation);
}

}  // namespace

Result<Grant> decide_plugin_call(const Capabilities& capabilities, std::string_view plugin,
                                 std::string_view operation, std::string_view window_label,
                                 bool local_page) {
    const std::string name = operation_name(plugin, operation);
    // The program-wide switch comes before any entry: a page that is not local needs both this
    // switch and the entry's local_only to be off.
    if (!local_page && capabilities.local_pages_only) {
        return Error{"The operation `" + name + "` is not allowed from this page."};
    }
    const GrantEntry* allowed = nullptr;
    bool known = false;
    for (const auto& entry : capabilities.grants) {
        if (entry.plugin != plugin || entry.operation != operation) {
            continue;
        }
        known = true;
        // An entry that does not fit this window or page does not end the search, since a later
        // entry for the same operation may still allow it.
        const bool window_matches =
            std::any_of(entry.windows.begin(), entry.windows.end(),
                        [window_label](std::string_view label) { return label == window_label; });
        if (window_matches && (local_page || !entry.local_only)) {
            allowed = &entry;
            break;
        }
    }
    // Told apart from the refusal below: here no entry names the operation, there at least one
    // does but none fits the caller.
    if (!known) {
        return Error{"The operation `" + name + "` is not allowed."};
    }
    if (allowed == nullptr) {
        return Error{"The operation `" + name + "` is not allowed in the window `" +
                     std::string(window_label) + "`."};
    }
    // The grant points into the maps of `capabilities`, which must therefore outlive it and stay
    // unchanged. A scope that is not found leaves its pointer null.
    Grant grant;
    if (allowed->scope != 0) {
        if (const auto found = capabilities.command_scopes.find(allowed->scope);
            found != capabilities.command_scopes.end()) {
            grant.command_scope = &found->second;
        }
    }
    if (const auto found = capabilities.plugin_scopes.find(std::string(plugin));
        found != capabilities.plugin_scopes.end()) {
        grant.plugin_scope = &found->second;
    }
    return grant;
}

Result<void> decide_app_command(std::string_view name, bool local_page) {
    if (!local_page) {
        return Error{"The command `" + std::string(name) + "` is not allowed from this page."};
    }
    return success();
}

}  // namespace kestrane::context
