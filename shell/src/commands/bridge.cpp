/*
 * Routes page messages to registered commands and shell events to listening pages. A message goes
 * through receive: key check, grant decision, registry lookup, press check, then the command,
 * which answers through the Call. Events go the other way through deliver, which picks the views
 * with a matching listener. Both directions share views_, so a view must be added before its
 * messages are taken or events reach it, and a host must be attached before any event can leave.
 */
#include "commands/bridge.h"

#include <algorithm>
#include <utility>

#include "context/grants.h"
#include "context/url_pattern.h"
#include "core/bridge_message.h"

namespace kestrane::commands {
namespace {

constexpr std::string_view resized_event = "window://resized";

}  // namespace

Bridge::Bridge(context::Capabilities capabilities, Registry registry, std::string key, Clock clock)
    : capabilities_(std::move(capabilities)),
      registry_(std::move(registry)),
      key_(std::move(key)),
      clock_(std::move(clock)) {}

void Bridge::view_added(platform::ViewId view, const std::string& window_label) {
    // An id added again starts afresh, without listeners or press. The size of 0 by 0 makes the
    // first real size reported count as a change.
    views_[view] = View{.label = window_label,
                        .listeners = {},
                        .width = 0,
                        .height = 0,
                        .maximized = false,
                        .unused_input = std::nullopt,
                        .unused_event_time = 0,
                        .used_event_time = std::nullopt};
}

void Bridge::user_input(platform::ViewId view, std::uint32_t event_time) {
    const auto found = views_.find(view);
    // A press already used, reported again, gives nothing more.
    if (found == views_.end() || found->second.used_event_time == event_time) {
        return;
    }
    // A newer press replaces an unused one, so two presses in a row still allow only one command.
    found->second.unused_input = clock_();
    found->second.unused_event_time = event_time;
}

// Uses up the press even when it is too old, and keeps its time stamp so that user_input ignores a
// repeat of it. A press at second 10 serves a command at second 15 but not one at second 16.
bool Bridge::take_user_gesture(View& view) {
    const auto input = view.unused_input;
    if (input) {
        view.used_event_time = view.unused_event_time;
    }
    view.unused_input.reset();
    return input.has_value() && clock_() - *input <= user_gesture_life;
}

void Bridge::view_removed(platform::ViewId view) {
    views_.erase(view);
}

void Bridge::view_resized(platform::ViewId view, int width, int height, bool maximized) {
    const auto found = views_.find(view);
    if (found == views_.end()) {
        return;
    }
    auto& seen = found->second;
    // A report that changes nothing sends no event. A change of `maximized` alone does send one,
    // although the payload carries only the size.
    if (width == seen.width && height == seen.height && maximized == seen.maximized) {
        return;
    }
    seen.width = width;
    seen.height = height;
    seen.maximized = maximized;
    const std::string label = seen.label;
    // Keys in name order, as the JSON writer orders every other answer's.
    deliver(resized_event,
            "{\"height\":" + std::to_string(height) + ",\"width\":" + std::to_string(width) + "}",
            &label);
}

// False means the message was not taken and `respond` was never called. Once frame, key and view
// are accepted the result is true, and each refusal from there on is answered as an error.
bool Bridge::receive(platform::ViewId view, bool app_page, std::string_view frame,
                     Respond respond) {
    auto decoded = decode_bridge_message(frame, key_);
    const auto found_view = views_.find(view);
    if (!decoded || !same_key(key_, decoded.value().key) || found_view == views_.end()) {
        return false;
    }
    auto& message = decoded.value();
    Call call{.name = message.name,
              .view = view,
              .window_label = found_view->second.label,
              .grant = {},
              .bytes = std::move(message.bytes),
              .bridge = this,
              .host = host_,
              .respond = std::move(respond)};
    const Command* entry = registry_.find(message.name);

    // A dot separates plugin and operation: `deep-link.get_current` is decided as `deep-link` and
    // `get_current`. A name without one is an application command and runs only if its entry is
    // marked Access::app_page, while a dotted one needs Access::granted.
    const auto dot = message.name.find('.');
    if (dot == std::string::npos) {
        if (auto allowed = context::decide_app_command(message.name, app_page); !allowed) {
            call.respond(Answer::error(allowed.error().message));
            return true;
        }
        if (entry == nullptr || entry->access != Access::app_page) {
            call.respond(Answer::error("Command " + message.name + " not found"));
            return true;
        }
    } else {
        auto grant =
            context::decide_plugin_call(capabilities_, message.name.substr(0, dot),
                                        message.name.substr(dot + 1), call.window_label, app_page);
        if (!grant) {
            call.respond(Answer::error(grant.error().message));
            return true;
        }
        call.grant = grant.value();
        const bool ready = entry != nullptr && entry->access == Access::granted &&
                           (entry->plugin.empty() ||
                            (host_ != nullptr && host_->plugin_registered(entry->plugin)));
        if (!ready) {
            call.respond(Answer::error(not_available(message.name)));
            return true;
        }
    }
    // Checked last, so a refused or unavailable command does not use up the press. Both branches
    // above have returned if `entry` is null.
    if (entry->needs_user_gesture && !take_user_gesture(found_view->second)) {
        call.respond(Answer::error("`" + message.name +
                                   "` runs only right after a press of a key or a mouse button."));
        return true;
    }
    const auto arguments = message.arguments != nullptr ? message.arguments
                                                        : std::make_shared<const CommandArgs>(
                                                              message.name, message.arguments_json);
    entry->run(*arguments, std::move(call));
    return true;
}

void Bridge::emit(std::string_view event, const std::string& payload_json) {
    deliver(event, payload_json, nullptr);
}

// Returns the admitted address as its parsed form writes it, not the caller's text; nothing comes
// back when the `opener` scope is absent or refuses it.
std::optional<std::string> Bridge::outside_address(std::string_view address) const {
    const auto scope = capabilities_.plugin_scopes.find("opener");
    if (scope == capabilities_.plugin_scopes.end()) {
        return std::nullopt;
    }
    auto admitted = context::admit(scope->second, address);
    if (!admitted) {
        return std::nullopt;
    }
    return admitted.value().text();
}

void Bridge::emit_to(std::string_view event, const std::string& payload_json,
                     const std::string& label) {
    deliver(event, payload_json, &label);
}

void Bridge::deliver(std::string_view event, const std::string& payload_json,
                     const std::string* only_label) {
    if (event.empty() || host_ == nullptr) {
        return;
    }
    for (const auto& [id, view] : views_) {
        if (only_label != nullptr && view.label != *only_label) {
            continue;
        }
        // One match is enough: a view with two handlers for the same event is handed it once.
        const bool listening =
            std::any_of(view.listeners.begin(), view.listeners.end(),
                        [event](const auto& entry) { return entry.second == event; });
        if (listening) {
            host_->deliver_event(id, event, payload_json);
        }
    }
}

void Bridge::listen(platform::ViewId view, std::uint64_t handler, std::string event) {
    if (const auto found = views_.find(view); found != views_.end()) {
        // A handler id used again replaces its earlier event, so each id listens for one event at
        // a time.
        found->second.listeners[handler] = std::move(event);
    }
}

void Bridge::unlisten(platform::ViewId view, std::uint64_t handler) {
    if (const auto found = views_.find(view); found != views_.end()) {
        found->second.listeners.erase(handler);
    }
}

std::uint64_t Bridge::add_resource(std::shared_ptr<Resource> resource) {
    // Ids start at 1 and only count up, so the id of a forgotten resource does not come to mean a
    // newer one.
    const std::uint64_t id = next_resource_++;
    resources_[id] = std::move(resource);
    return id;
}

std::shared_ptr<Resource> Bridge::resource(std::uint64_t id) const {
    const auto found = resources_.find(id);
    return found == resources_.end() ? nullptr : found->second;
}

bool Bridge::drop_resource(std::uint64_t id) {
    return resources_.erase(id) > 0;
}

bool Bridge::close_resource(std::uint64_t id) {
    const auto found = resources_.find(id);
    if (found == resources_.end()) {
        return false;
    }
    // This copy keeps the object alive after the map lets go of it. Erasing comes first, so a
    // `closed` that asks for the same id again finds nothing and cannot close twice.
    const auto held = found->second;
    resources_.erase(found);
    held->closed();
    return true;
}

}  // namespace kestrane::commands
