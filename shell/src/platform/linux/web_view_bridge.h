// The command bridge's transport on WebKitGTK. Each window's web view gets its
// own user content manager holding two scripts, both limited to the top frame
// of pages of the application's origin: the page runtime in the page's own
// world, and the shell's end of the bridge (with the key and the message
// handler) in a script world of the shell's own. No other frame or page can
// reach that world, so only the top frame of an application page can call.
// Each message goes to the page bridge; the platform work the commands ask
// for (windows, clipboard, link handler, events) is done here.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/page_bridge.h"

namespace kestrane::platform::linux_shell {

inline constexpr const char* bridge_handler_name = "kestrane";
inline constexpr const char* bridge_world_name = "kestrane-bridge";

struct ViewEnd;

class WebViewBridge final : public BridgeHost {
  public:
    struct Hooks {
        std::function<bool(std::string_view)> plugin_registered;  // by plugin name
        std::function<void()> request_restart;                    // end the loop, then restart
    };

    WebViewBridge(std::shared_ptr<PageBridge> bridge, Hooks hooks);
    WebViewBridge(const WebViewBridge&) = delete;
    WebViewBridge& operator=(const WebViewBridge&) = delete;
    WebViewBridge(WebViewBridge&&) = delete;
    WebViewBridge& operator=(WebViewBridge&&) = delete;
    ~WebViewBridge() override;

    // A new content manager for a window with this label; the caller passes
    // it to the web view it creates and drops its own reference.
    WebKitUserContentManager* content_manager_for(const std::string& label);
    // The page runtime alone, for a popup window: the page knows it runs in the
    // app, but no message handler listens, so it is granted nothing.
    static WebKitUserContentManager* content_manager_without_bridge(const std::string& label);
    static void attach(WebKitUserContentManager* manager, WebKitWebView* view, GtkWindow* window);

    void emit(std::string_view event, const std::string& payload_json) {
        bridge_->emit(event, payload_json);
    }

    // BridgeHost
    Result<void> window_action(ViewId view, WindowAction action) override;
    Result<bool> window_query(ViewId view, WindowQuery query) override;
    void read_clipboard_text(std::function<void(std::optional<std::string>)> done) override;
    void read_secret(const std::string& name,
                     std::function<void(Result<std::optional<std::string>>)> done) override;
    void write_secret(const std::string& name, const std::optional<std::string>& value,
                      std::function<void(Result<void>)> done) override;
    void open_address(const std::string& address, std::function<void(Result<void>)> done) override;
    void deliver_event(ViewId view, std::string_view event,
                       const std::string& payload_json) override;
    void request_restart() override;
    [[nodiscard]] std::string engine_version() const override;
    [[nodiscard]] bool plugin_registered(std::string_view name) const override;

    // Called by the signal handlers of a window's content manager and view.
    void receive(ViewEnd& end, JSCValue* message, WebKitScriptMessageReply* reply);
    void forget(ViewEnd& end);
    void window_changed(ViewEnd& end, int width, int height, bool maximized);
    void user_input(ViewEnd& end, std::uint32_t event_time);

  private:
    [[nodiscard]] ViewEnd* find(ViewId view) const;

    std::shared_ptr<PageBridge> bridge_;
    Hooks hooks_;
    std::map<ViewId, ViewEnd*> views_;
    ViewId next_view_ = 1;
};

}  // namespace kestrane::platform::linux_shell
