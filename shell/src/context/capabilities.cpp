/*
 * Builds the permission table that says which operations a page may call, from which windows and
 * within which URL scopes. build_capabilities() flattens the constant lists here into one list of
 * grants, giving every entry the same two windows and the local-pages restriction. Limits on
 * addresses are kept apart from the grants: by number for single HTTP operations, by plugin name
 * for the opener. granted_operation_names() turns the result into a sorted list without repeats.
 */
#include "context/capabilities.h"

#include <algorithm>
#include <array>

namespace kestrane::context {
namespace {

// Grants are tied to these two labels, so a window with another label is in none of the entries.
constexpr std::string_view main_window_label = "main";
constexpr std::string_view till_window_label = "till";

// The views point at string literals, which last for the whole program, so grant entries can be
// built from them freely.
struct PluginGrants {
    std::string_view plugin;
    std::vector<std::string_view> operations;
};

// The built-in plugins of the shell: queries and housekeeping, and the eight
// window changes the client's title bar and the sign-up hand-off use. Nothing
// resizes, moves, retitles or fullscreens a window, and nothing writes the
// clipboard, touches files, runs programs or notifies.
const std::vector<PluginGrants>& built_in_grants() {
    // Listing a name only permits it; the command still has to be in the registry to run.
    static const std::vector<PluginGrants> table = {
        {"app",
         {"bundle_type", "identifier", "name", "register_listener", "remove_listener",
          "supports_multiple_windows", "version", "shell_version"}},
        {"event", {"emit", "emit_to", "listen", "unlisten"}},
        {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
        {"menu",
         {"append",
          "create_default",
          "get",
          "insert",
          "is_checked",
          "is_enabled",
          "items",
          "new",
          "popup",
          "prepend",
          "remove",
          "remove_at",
          "set_accelerator",
          "set_as_app_menu",
          "set_as_help_menu_for_nsapp",
          "set_as_window_menu",
          "set_as_windows_menu_for_nsapp",
          "set_checked",
          "set_enabled",
          "set_icon",
          "set_text",
          "text"}},
        {"path",
         {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
          "resolve_directory"}},
        {"resources", {"close"}},
        {"tray",
         {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
          "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click",
          "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
        {"webview",
         {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
        {"window",
         {"activity_name", "available_monitors", "current_monitor", "cursor_position",
          "get_all_windows", "inner_position", "inner_size", "is_always_on_top", "is_closable",
          "is_decorated", "is_enabled", "is_focused", "is_fullscreen", "is_maximizable",
          "is_maximized", "is_minimizable", "is_minimized", "is_resizable", "is_visible",
          "monitor_from_point", "outer_position", "outer_size", "primary_monitor", "scale_factor",
          "scene_identifier", "theme", "title",
          // changes
          "close", "internal_toggle_maximize", "minimize", "set_focus", "show", "start_dragging",
          "toggle_maximize", "unminimize"}},
    };
    return table;
}

// The plugins the program adds.
const std::vector<PluginGrants>& program_grants() {
    // Plugin and operation joined by a dot must equal the registered command name: "updater" and
    // "check" permit updater.check.
    static const std::vector<PluginGrants> table = {
        {"clipboard", {"read_text"}},
        {"deep-link", {"get_current"}},
        {"opener", {"open_url"}},
        {"process", {"restart"}},
        {"updater", {"check", "download", "install", "download_and_install"}},
    };
    return table;
}

// The HTTP client's operations, each with its own command scope.
struct ScopedOperation {
    std::string_view operation;
    int scope;
};
// Each number is a key in command_scopes; a repeated one would share the first operation's scope,
// since emplace keeps the existing entry.
constexpr std::array<ScopedOperation, 5> http_grants = {{
    {"fetch", 1},
    {"fetch_cancel", 2},
    {"fetch_send", 3},
    {"fetch_read_body", 4},
    {"fetch_cancel_body", 5},
}};

// Two permission sets of the shell both grant these; the copies act as one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> duplicate_grants = {{
    {"window", "internal_toggle_maximize"},
    {"window", "is_maximized"},
}};

// Without a scope argument the entry gets 0, a number build_capabilities() never stores in
// command_scopes.
GrantEntry entry(std::string_view plugin, std::string_view operation, int scope = 0) {
    return GrantEntry{.plugin = plugin,
                      .operation = operation,
                      .windows = {main_window_label, till_window_label},
                      .local_only = true,
                      .scope = scope};
}

}  // namespace

Capabilities build_capabilities() {
    Capabilities capabilities{
        .windows = {std::string(main_window_label), std::string(till_window_label)},
        .local_pages_only = true,
        .grants = {},
        .command_scopes = {},
        .plugin_scopes = {}};
    for (const auto& group : built_in_grants()) {
        for (const auto operation : group.operations) {
            capabilities.grants.push_back(entry(group.plugin, operation));
        }
    }
    // After this loop window.is_maximized and window.internal_toggle_maximize each stand twice in
    // the grants, so code that counts entries must not take them for distinct operations.
    for (const auto& [plugin, operation] : duplicate_grants) {
        capabilities.grants.push_back(entry(plugin, operation));
    }
    for (const auto& group : program_grants()) {
        for (const auto operation : group.operations) {
            capabilities.grants.push_back(entry(group.plugin, operation));
        }
    }
    // One scope is copied under each of the numbers 1 to 5, so a change here affects sending,
    // cancelling and reading alike.
    const UrlScope local_http{.allow = {"http://localhost:*", "http://127.0.0.1:*"}, .deny = {}};
    for (const auto& [operation, scope] : http_grants) {
        capabilities.grants.push_back(entry("http", operation, scope));
        capabilities.command_scopes.emplace(scope, local_http);
    }
    // The grant for opener.open_url itself carries scope 0, so its address limits are stored under
    // the plugin name instead.
    capabilities.plugin_scopes.emplace(
        "opener", UrlScope{.allow = {"mailto:*", "tel:*", "http://*", "https://*"}, .deny = {}});
    return capabilities;
}

std::vector<std::string> granted_operation_names(const Capabilities& capabilities) {
    std::vector<std::string> names;
    for (const auto& grant : capabilities.grants) {
        names.push_back(std::string(grant.plugin) + "." + std::string(grant.operation));
    }
    // Sorting has to come first because unique() drops only neighbouring repeats: the two copies
    // of window.is_maximized become adjacent and one goes.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace kestrane::context
