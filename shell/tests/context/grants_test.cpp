/*
 * Checks which operations the built-in capability set allows, and the scopes it hands out. The set
 * is built once and read by the tests: its grants are counted, its address patterns parsed, and
 * plugin calls decided from the operation, the window and whether the page is local. Commands of
 * the application itself go through a separate decision that takes no window.
 */
#include "context/grants.h"

#include <gtest/gtest.h>

#include <map>

namespace kestrane::context {
namespace {

const Capabilities app_capabilities = build_capabilities();  // NOLINT(cert-err58-cpp)

TEST(Grants, Grant112OperationsWithTwoDoubledEntries) {
    // The list of names leaves out repeats, which is why it is two shorter than the 114 grants.
    EXPECT_EQ(granted_operation_names(app_capabilities).size(), 112U);
    EXPECT_EQ(app_capabilities.grants.size(), 114U);
    std::map<std::string, int> counts;
    for (const auto& name : granted_operation_names(app_capabilities)) {
        // The part before the first dot is the plugin, so window.minimize counts under window.
        ++counts[name.substr(0, name.find('.'))];
    }
    // The counts add up to the 112 distinct names. Whole maps are compared, so a plugin that is
    // gained or lost fails the test as well as a changed count.
    const std::map<std::string, int> expected = {
        {"app", 8},       {"event", 4}, {"image", 5},   {"menu", 22},   {"path", 8},
        {"resources", 1}, {"tray", 12}, {"webview", 4}, {"window", 35}, {"clipboard", 1},
        {"deep-link", 1}, {"http", 5},  {"opener", 1},  {"process", 1}, {"updater", 4}};
    EXPECT_EQ(counts, expected);
}

TEST(Grants, EveryConstantPatternParses) {
    for (const auto& [number, scope] : app_capabilities.command_scopes) {
        for (const auto& pattern : scope.allow) {
            EXPECT_TRUE(parse_url_pattern(pattern).ok()) << pattern;
        }
    }
    for (const auto& [plugin, scope] : app_capabilities.plugin_scopes) {
        for (const auto& pattern : scope.allow) {
            EXPECT_TRUE(parse_url_pattern(pattern).ok()) << pattern;
        }
    }
}

struct Decision {
    std::string plugin;
    std::string operation;
    std::string window;
    bool local;
    std::string refusal;  // empty when allowed
};

TEST(Grants, DecideByOperationWindowAndPage) {
    // The refusal text tells which check failed. A granted operation fails by window (automation,
    // or Main, as labels are case-sensitive) or by page; one that is not granted at all, such as
    // clipboard.write_text, gets the short form even from a local main window.
    const Decision cases[] = {
        {"window", "minimize", "main", true, ""},
        {"window", "minimize", "till", true, ""},
        {"clipboard", "read_text", "till", true, ""},
        {"http", "fetch", "main", true, ""},
        {"window", "minimize", "automation", true,
         "The operation `window.minimize` is not allowed in the window `automation`."},
        {"window", "minimize", "Main", true,
         "The operation `window.minimize` is not allowed in the window `Main`."},
        {"window", "minimize", "main", false,
         "The operation `window.minimize` is not allowed from this page."},
        {"clipboard", "read_text", "main", false,
         "The operation `clipboard.read_text` is not allowed from this page."},
        {"clipboard", "write_text", "main", true,
         "The operation `clipboard.write_text` is not allowed."},
        {"window", "set_size", "main", true, "The operation `window.set_size` is not allowed."},
        {"window", "set_title", "main", true, "The operation `window.set_title` is not allowed."},
        {"window", "set_fullscreen", "main", true,
         "The operation `window.set_fullscreen` is not allowed."},
        {"shell", "execute", "main", true, "The operation `shell.execute` is not allowed."},
    };
    for (const auto& c : cases) {
        const auto decided =
            decide_plugin_call(app_capabilities, c.plugin, c.operation, c.window, c.local);
        EXPECT_EQ(decided.ok() ? "" : decided.error().message, c.refusal)
            << c.plugin << "." << c.operation << " in " << c.window;
    }
}

TEST(Grants, HandScopesToHttpAndOpenerOperations) {
    const auto fetch =
        decide_plugin_call(app_capabilities, "http", "fetch_read_body", "main", true);
    ASSERT_TRUE(fetch.ok());
    // The scopes are pointers, null where none applies: the http operation gets a command scope
    // and no plugin scope, and opener the reverse. The asserts come before the dereference.
    ASSERT_NE(fetch.value().command_scope, nullptr);
    EXPECT_EQ(fetch.value().command_scope->allow,
              (std::vector<std::string>{"http://localhost:*", "http://127.0.0.1:*"}));
    EXPECT_EQ(fetch.value().plugin_scope, nullptr);

    const auto open = decide_plugin_call(app_capabilities, "opener", "open_url", "till", true);
    ASSERT_TRUE(open.ok());
    EXPECT_EQ(open.value().command_scope, nullptr);
    ASSERT_NE(open.value().plugin_scope, nullptr);
    EXPECT_EQ(open.value().plugin_scope->allow,
              (std::vector<std::string>{"mailto:*", "tel:*", "http://*", "https://*"}));
}

TEST(Grants, AppCommandsNeedOnlyALocalPage) {
    // The page alone changes between these two calls, and the refusal speaks of a command where
    // plugin calls speak of an operation.
    EXPECT_TRUE(decide_app_command("pos_printer_send", true).ok());
    EXPECT_EQ(decide_app_command("pos_printer_send", false).error().message,
              "The command `pos_printer_send` is not allowed from this page.");
}

}  // namespace
}  // namespace kestrane::context
