// Deep links: a start whose one argument is a link of the application's own
// scheme hands that link to the web client as the event "deep-link://new-url".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

inline constexpr std::string_view deep_link_event = "deep-link://new-url";

// The link a start's arguments carry (the program path first): exactly one
// argument after it, an absolute URL whose lower-cased scheme is one of
// `schemes`. The link comes back as the parser writes it.
std::optional<std::string> deep_link_from_arguments(const std::vector<std::string>& arguments,
                                                    const std::vector<std::string>& schemes);

// The event's payload: a JSON array holding the one link.
std::string deep_link_payload(std::string_view link);

// The deep-link plugin's state: the configured schemes, the current-link list
// and where its event goes. Lives on the main thread.
class DeepLinks {
  public:
    using Emit = std::function<void(std::string_view event, std::string_view payload_json)>;

    // Called once the plugin initialises; until then forwarded arguments are dropped.
    void start(std::vector<std::string> schemes, Emit emit);
    [[nodiscard]] bool started() const { return started_; }

    // Takes a start's arguments; an accepted link replaces the current-link
    // list and is emitted to every page. Returns whether one was accepted.
    bool handle_arguments(const std::vector<std::string>& arguments);

    [[nodiscard]] const std::vector<std::string>& current() const { return current_; }

    // The answer of the plugin's `get_current` operation: the current-link
    // list as a JSON array, or null while no link has been accepted.
    [[nodiscard]] std::string current_json() const;

  private:
    bool started_ = false;
    std::vector<std::string> schemes_;
    Emit emit_;
    std::vector<std::string> current_;
};

}  // namespace kestrane
