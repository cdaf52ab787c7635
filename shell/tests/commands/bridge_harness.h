// The command bridge with the full registry over a recording fake of the
// platform: calls go in as the page would frame them, answers come back as
// futures, and the fake records what the platform was asked to do.
#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/all_commands.h"
#include "commands/bridge.h"
#include "context/capabilities.h"
#include "core/bridge_message.h"

namespace kestrane::testing_support {

class RecordingHost final : public platform::BridgeHost {
  public:
    std::vector<std::pair<platform::ViewId, platform::WindowAction>> actions;
    std::vector<std::string> opened;
    std::vector<std::tuple<platform::ViewId, std::string, std::string>>
        delivered;  // view, event, payload
    int clipboard_reads = 0;
    int restarts = 0;
    std::optional<std::string> clipboard = "copied text";
    bool maximized = false;
    std::map<std::string, std::string> secrets;  // the keyring
    bool keyring_fails = false;
    std::set<platform::ViewId> gone;  // views whose window has closed
    std::set<std::string, std::less<>> plugins = {"opener",  "deep-link", "http",
                                                  "updater", "process",   "clipboard-manager"};

    Result<void> window_action(platform::ViewId view, platform::WindowAction action) override {
        if (gone.contains(view)) {
            return Error{"The window is gone."};
        }
        actions.emplace_back(view, action);
        return success();
    }
    Result<bool> window_query(platform::ViewId view, platform::WindowQuery query) override {
        if (gone.contains(view)) {
            return Error{"The window is gone."};
        }
        return query == platform::WindowQuery::maximized && maximized;
    }
    void read_clipboard_text(std::function<void(std::optional<std::string>)> done) override {
        ++clipboard_reads;
        done(clipboard);
    }
    void read_secret(const std::string& name,
                     std::function<void(Result<std::optional<std::string>>)> done) override {
        if (keyring_fails) {
            done(Error{"The keyring is locked."});
            return;
        }
        const auto found = secrets.find(name);
        done(found == secrets.end() ? std::nullopt : std::optional<std::string>(found->second));
    }
    void write_secret(const std::string& name, const std::optional<std::string>& value,
                      std::function<void(Result<void>)> done) override {
        if (keyring_fails) {
            done(Error{"The keyring is locked."});
            return;
        }
        if (value) {
            secrets[name] = *value;
        } else {
            secrets.erase(name);
        }
        done(success());
    }
    void open_address(const std::string& address, std::function<void(Result<void>)> done) override {
        opened.push_back(address);
        done(success());
    }
    void deliver_event(platform::ViewId view, std::string_view event,
                       const std::string& payload_json) override {
        delivered.emplace_back(view, std::string(event), payload_json);
    }
    void request_restart() override { ++restarts; }
    [[nodiscard]] std::string engine_version() const override { return "2.50.6"; }
    [[nodiscard]] bool plugin_registered(std::string_view name) const override {
        return plugins.contains(name);
    }
};

inline context::Configuration test_configuration() {
    context::Configuration config;
    config.product_name = "Kestrane";
    config.version = "1.4.0";
    config.identifier = "com.kestrane.app";
    return config;
}

struct BridgeHarness {
    static constexpr const char* key =
        "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    RecordingHost host;
    // The bridge's clock: moves only when a test moves it.
    std::chrono::steady_clock::time_point time{std::chrono::hours(1)};
    commands::Bridge bridge{
        context::build_capabilities(),
        commands::build_registry(test_configuration(), std::make_shared<DeepLinks>()), key,
        [this] { return time; }};

    BridgeHarness() {
        bridge.attach(&host);
        bridge.view_added(1, "main");
        bridge.view_added(2, "till");
        bridge.view_added(3, "automation");
    }

    // A key or mouse press of the user in the view, as the platform reports it;
    // each press has its own event time stamp unless one is given.
    std::uint32_t next_event_time = 1000;
    void press(platform::ViewId view = 1) { bridge.user_input(view, next_event_time++); }

    // Sends one call; the future holds its answer. `taken` tells whether the
    // bridge took the call at all.
    std::future<Answer> call(const std::string& name, const std::string& arguments = "{}",
                             platform::ViewId view = 1, bool app_page = true,
                             bool* taken = nullptr) {
        BridgeMessage message;
        message.key = key;
        message.name = name;
        message.arguments_json = arguments;
        const auto frame = encode_bridge_message(message);
        auto promise = std::make_shared<std::promise<Answer>>();
        auto answered = std::make_shared<std::atomic<bool>>(false);
        auto future = promise->get_future();
        const bool took = bridge.receive(view, app_page, frame, [promise, answered](Answer answer) {
            if (!answered->exchange(true)) {
                promise->set_value(std::move(answer));
            }
        });
        if (taken != nullptr) {
            *taken = took;
        }
        return future;
    }
};

}  // namespace kestrane::testing_support
