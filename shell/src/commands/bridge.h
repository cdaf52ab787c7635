// The command bridge without a window: takes each page message from the
// platform's transport, checks the frame and its key, decides the grant,
// finds the command in the registry and runs it. It also keeps what outlives
// one call: the pages' event listeners and the resources handed out by id.
// Main thread only, apart from the answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/registry.h"
#include "context/capabilities.h"
#include "platform/page_bridge.h"

namespace kestrane::commands {

// Something a command handed to the page by id (an HTTP request or body, an
// updater handle). `resources.close` forgets it and calls `closed`.
class Resource {
  public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    Resource(Resource&&) = delete;
    Resource& operator=(Resource&&) = delete;
    virtual ~Resource() = default;
    virtual void closed() {}
};

class Bridge final : public platform::PageBridge {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // How long after a press a command that needs one may still use it.
    static constexpr std::chrono::seconds user_gesture_life{5};

    Bridge(context::Capabilities capabilities, Registry registry, std::string key,
           Clock clock = &std::chrono::steady_clock::now);

    [[nodiscard]] const std::string& key() const override { return key_; }
    void attach(platform::BridgeHost* host) override { host_ = host; }
    void view_added(platform::ViewId view, const std::string& window_label) override;
    void view_removed(platform::ViewId view) override;
    void view_resized(platform::ViewId view, int width, int height, bool maximized) override;
    void user_input(platform::ViewId view, std::uint32_t event_time) override;
    bool receive(platform::ViewId view, bool app_page, std::string_view frame,
                 Respond respond) override;
    void emit(std::string_view event, const std::string& payload_json) override;
    [[nodiscard]] std::optional<std::string> outside_address(
        std::string_view address) const override;

    // Delivers an event to the listening pages of the windows with this label.
    void emit_to(std::string_view event, const std::string& payload_json, const std::string& label);
    void listen(platform::ViewId view, std::uint64_t handler, std::string event);
    void unlisten(platform::ViewId view, std::uint64_t handler);

    std::uint64_t add_resource(std::shared_ptr<Resource> resource);
    [[nodiscard]] std::shared_ptr<Resource> resource(std::uint64_t id) const;
    // Forgets the resource without calling `closed`; false when there was none.
    bool drop_resource(std::uint64_t id);
    // Forgets the resource and calls `closed`; false when there was none.
    bool close_resource(std::uint64_t id);

    [[nodiscard]] const Registry& registry() const { return registry_; }
    [[nodiscard]] std::size_t resource_count() const { return resources_.size(); }

  private:
    struct View {
        std::string label;
        std::map<std::uint64_t, std::string> listeners;  // handler id -> event
        int width = 0;
        int height = 0;
        bool maximized = false;
        // The last press not yet used by a command that needs one, and the time
        // stamps of that press and of the last one used.
        std::optional<std::chrono::steady_clock::time_point> unused_input;
        std::uint32_t unused_event_time = 0;
        std::optional<std::uint32_t> used_event_time;
    };

    // Uses up the view's last press when it is recent enough; false when there is none.
    bool take_user_gesture(View& view);

    void deliver(std::string_view event, const std::string& payload_json,
                 const std::string* only_label);

    context::Capabilities capabilities_;
    Registry registry_;
    std::string key_;
    Clock clock_;
    platform::BridgeHost* host_ = nullptr;
    std::map<platform::ViewId, View> views_;
    std::map<std::uint64_t, std::shared_ptr<Resource>> resources_;
    std::uint64_t next_resource_ = 1;
};

}  // namespace kestrane::commands
