// The two sides of the command bridge as the platform sees them. The
// platform's message transport hands each page message to a `PageBridge`
// (the neutral dispatcher, assembled by the application) and offers it a
// `BridgeHost`: the few things only the platform can do for a command, such
// as acting on the window behind a page or reading the clipboard.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/answer.h"
#include "core/result.h"

namespace kestrane::platform {

// One web view with the bridge, as long as it exists; never reused.
using ViewId = std::uint64_t;

enum class WindowAction {
    minimize,
    unminimize,
    toggle_maximize,
    toggle_maximize_if_resizable,  // a window that cannot be resized stays as it is
    close,
    show,
    focus,
    start_dragging,  // a move with the pointer, as a title bar drag
};

enum class WindowQuery { maximized, minimized };

class BridgeHost {
  public:
    BridgeHost() = default;
    BridgeHost(const BridgeHost&) = delete;
    BridgeHost& operator=(const BridgeHost&) = delete;
    BridgeHost(BridgeHost&&) = delete;
    BridgeHost& operator=(BridgeHost&&) = delete;
    virtual ~BridgeHost() = default;

    // The window that holds the view; "The window is gone." once it is.
    virtual Result<void> window_action(ViewId view, WindowAction action) = 0;
    virtual Result<bool> window_query(ViewId view, WindowQuery query) = 0;
    // Calls `done` once on the main thread with the text, or none.
    virtual void read_clipboard_text(std::function<void(std::optional<std::string>)> done) = 0;
    // The secret this user's keyring holds under `name` for the program, or none;
    // `done` runs once on the main thread.
    virtual void read_secret(const std::string& name,
                             std::function<void(Result<std::optional<std::string>>)> done) = 0;
    // Keeps `value` under `name` in the keyring, or removes the entry when none;
    // `done` runs once on the main thread.
    virtual void write_secret(const std::string& name, const std::optional<std::string>& value,
                              std::function<void(Result<void>)> done) = 0;
    // Hands an address to the system's default handler; `done` runs once on the main thread.
    virtual void open_address(const std::string& address,
                              std::function<void(Result<void>)> done) = 0;
    // Runs the page's listeners of `event` in that view with the payload (JSON text).
    virtual void deliver_event(ViewId view, std::string_view event,
                               const std::string& payload_json) = 0;
    // Ends the event loop, then starts the program again in place of this process.
    virtual void request_restart() = 0;
    // The web engine's version, "major.minor.micro".
    [[nodiscard]] virtual std::string engine_version() const = 0;
    // Whether the named plugin has been registered (some operations wait for theirs).
    [[nodiscard]] virtual bool plugin_registered(std::string_view name) const = 0;
};

class PageBridge {
  public:
    PageBridge() = default;
    PageBridge(const PageBridge&) = delete;
    PageBridge& operator=(const PageBridge&) = delete;
    PageBridge(PageBridge&&) = delete;
    PageBridge& operator=(PageBridge&&) = delete;
    virtual ~PageBridge() = default;

    // The key the page runtime frames its calls with.
    [[nodiscard]] virtual const std::string& key() const = 0;

    virtual void attach(BridgeHost* host) = 0;
    virtual void view_added(ViewId view, const std::string& window_label) = 0;
    virtual void view_removed(ViewId view) = 0;
    virtual void view_resized(ViewId view, int width, int height, bool maximized) = 0;
    // The user pressed a key or a mouse button in the view: real input the
    // platform saw, which no page script can make. `event_time` is the input
    // event's own time stamp: the same press reported again (the web view
    // passes on a key the page left alone) carries the same one.
    virtual void user_input(ViewId view, std::uint32_t event_time) = 0;

    // One message from a page. Returns false when it is refused without an
    // answer (not one well-formed frame with the key); the transport then
    // keeps nothing of it. Otherwise `respond` answers it once, from any thread.
    // `app_page`: the view shows a page of the application's own origin.
    virtual bool receive(ViewId view, bool app_page, std::string_view frame, Respond respond) = 0;

    // Delivers an event to every listening page (main thread).
    virtual void emit(std::string_view event, const std::string& payload_json) = 0;

    // An address a window tried to show that is not the app's: written out
    // again when the opener's rules let it go to the system's handler, else none.
    [[nodiscard]] virtual std::optional<std::string> outside_address(
        std::string_view address) const = 0;
};

}  // namespace kestrane::platform
