// The command bridge on WebKitGTK. Each window's web view gets its own user
// content manager holding the page script (with the per-run key and the
// window's label) and a script message handler with reply. A message is
// answered only when it is a well-formed frame carrying the key; then the
// grants decide, and the call goes to a built-in operation, a plugin's
// operation, or the application's command handler.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "context/config.h"
#include "platform/shell.h"

namespace kestrane::platform::linux_shell {

struct BridgeHooks {
    CommandHandler app_handler;
    std::function<bool(std::string_view)> plugin_registered;  // by plugin name
    std::function<void()> request_restart;                    // end the loop, then restart
    // The operations a registered plugin runs itself, or null.
    std::function<const PluginOperations*(std::string_view)> plugin_operations;
};

struct BridgeView;
struct HttpResource;

class Bridge {
public:
    Bridge(const context::AppContext& context, BridgeHooks hooks);
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;
    Bridge(Bridge&&) = delete;
    Bridge& operator=(Bridge&&) = delete;
    ~Bridge();

    // A new content manager for a window with this label; the caller passes
    // it to the web view it creates and drops its own reference.
    WebKitUserContentManager* content_manager_for(const std::string& label);
    void attach(WebKitUserContentManager* manager, WebKitWebView* view, GtkWindow* window);

    // Starts the program resolved at start-up again, in place of this process.
    [[noreturn]] void restart_program() const;

    // Delivers an event to the pages listening for it: all windows, or only
    // those with the given label.
    void emit(std::string_view event, const std::string& payload_json,
              const std::string* only_label = nullptr);

    // Called by the signal handlers of a window's content manager and view.
    void receive(BridgeView& view, JSCValue* message, WebKitScriptMessageReply* reply);
    void forget(BridgeView* view);
    void window_changed(BridgeView& view, int width, int height, bool maximized);

private:
    void run_operation(BridgeView& view, std::string_view plugin, std::string_view operation,
                       const std::string& arguments_json, const void* grant, Respond respond);
    void window_operation(BridgeView& view, std::string_view operation, const Respond& respond);
    void event_operation(BridgeView& view, std::string_view operation,
                         const std::string& arguments_json, const Respond& respond);
    void http_operation(std::string_view operation, const std::string& arguments_json,
                        const void* scope, const Respond& respond);
    void plugin_operation(BridgeView& view, std::string_view plugin, const PluginOperations& operations,
                          std::string_view operation, const std::string& arguments_json, Respond respond);

    // A handle a plugin gave out, as the page holds it: a resource id.
    struct PluginHandle {
        std::string plugin;
        std::uint64_t handle = 0;
    };

    const context::AppContext& context_;
    BridgeHooks hooks_;
    std::string key_;
    std::string program_;
    std::vector<std::string> arguments_;
    std::vector<BridgeView*> views_;
    std::map<std::uint64_t, std::shared_ptr<HttpResource>> resources_;
    std::map<std::uint64_t, PluginHandle> plugin_handles_;  // by resource id
    std::uint64_t next_resource_ = 1;
};

}  // namespace kestrane::platform::linux_shell
