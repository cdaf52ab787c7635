// The desktop shell as the program drives it: a builder with plugins, the
// page bridge every message from a page goes to, a setup hook run once
// the configured windows exist, and an event loop that ends when the last
// window has been destroyed. Each platform implements it under its own folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/version.h"
#include "core/window_config.h"
#include "platform/page_bridge.h"

namespace kestrane::platform {

class App;

// A named piece of the shell. Plugins are initialised in the order in which
// they were registered; on_exit runs for each when the event loop has ended.
struct Plugin {
    std::string name;
    std::function<Result<void>(App&)> initialize;
    std::function<void()> on_exit;
};

using SetupHook = std::function<Result<void>(App&)>;

// The answer to a request of the asset protocol.
struct AssetResponse {
    int status = 200;
    std::string content_type;
    std::string access_control_allow_origin;
    std::string body;
};

// Answers a request for `url` made by the page at `page_url`. Runs on the
// blocking pool, so it may take its time.
using AssetServer =
    std::function<AssetResponse(const std::string& url, const std::string& page_url)>;

// What the shell needs to know of the program it runs.
struct ShellSettings {
    std::string product_name;
    std::string identifier;  // names the folders of the web views' data and cache
    Version version;
    std::vector<WindowConfig> windows;  // built at start, in this order
    AssetServer assets;
};

// Switches that only the test build sets; all off in the application build.
struct ShellOptions {
    bool automation = false;             // let WebKitWebDriver drive the windows
    bool report_main_loaded = false;     // print a time stamp and exit when `main` has loaded
    bool close_main_after_load = false;  // close `main` as its close button would, once loaded
    std::function<void(std::string_view)> trace;  // start-up steps, in the order they happen
};

// The running application, as plugins and the setup hook see it.
class App {
  public:
    App() = default;
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    App(App&&) = delete;
    App& operator=(App&&) = delete;
    virtual ~App() = default;

    virtual Result<void> register_plugin(Plugin plugin) = 0;
    // Sends an event to every page of every window; pages that listen for it
    // receive the payload (JSON text). Main thread.
    virtual void emit(std::string_view event, const std::string& payload_json) = 0;
};

// How the event loop ended: an exit status, or the error the setup hook
// returned, which stops the program ("Failed to setup app: ...").
struct ShellExit {
    int status = 0;
    std::optional<std::string> setup_failure;
};

class Builder {
  public:
    Builder& plugin(Plugin plugin);
    // Makes the dispatcher every page message goes to, once the shell runs.
    using BridgeFactory = std::function<std::shared_ptr<PageBridge>()>;
    Builder& bridge(BridgeFactory factory);
    Builder& setup(SetupHook hook);
    Builder& options(ShellOptions options);

    // Builds the shell with the settings and runs its event loop on this
    // (the main) thread until it ends, or returns the error that stopped
    // building or running it.
    Result<ShellExit> run(ShellSettings settings, int argc, char** argv) &&;

  private:
    void trace(std::string_view step) const;

    std::vector<Plugin> plugins_;
    BridgeFactory bridge_;
    SetupHook setup_;
    ShellOptions options_;
};

}  // namespace kestrane::platform
