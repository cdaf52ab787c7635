/*
 * Builds plugins as values made of a name and callbacks, with the real work left until the
 * callbacks run. The configuration is captured by reference, so a caller may fill it in after
 * building the plugins but before they start. The single-instance plugin decides whether this
 * process goes on; the deep link plugin starts the shared DeepLinks and feeds it this start's
 * arguments. Arguments of a later start reach a DeepLinks through on_second_instance.
 */
#include "app/plugins.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/launch_options.h"
#include "platform/window_host.h"

namespace kestrane {
namespace {

void trace(const std::string& step) {
    if (const auto& trace = launch_options().shell.trace) {
        trace(step);
    }
}

// For plugins without work of their own: initialize succeeds at once and there is no exit step.
platform::Plugin named(const char* name) {
    return platform::Plugin{name, [](platform::App&) { return success(); }, {}};
}

}  // namespace

platform::Plugin single_instance_plugin(const context::Configuration& config,
                                        std::vector<std::string> arguments,
                                        platform::SecondStartCallback on_second_start) {
    // The guard exists only once initialize has run, yet on_exit must release it, so both
    // callbacks share this slot.
    auto held = std::make_shared<std::unique_ptr<platform::InstanceGuard>>();
    platform::Plugin plugin{"single-instance", {}, {}};
    plugin.initialize = [&config, arguments = std::move(arguments),
                         on_second_start = std::move(on_second_start),
                         held](platform::App& /*app*/) -> Result<void> {
        auto check = platform::check_single_instance(config.identifier, arguments, on_second_start);
        switch (check.outcome) {
            case platform::GuardCheck::Outcome::forwarded:
                trace("second start handed over");
                // std::exit does not return, so control cannot fall into the next case.
                std::exit(0);
            case platform::GuardCheck::Outcome::no_answer:
                trace("second start not taken");
                return Error{"Kestrane is already running but did not respond within " +
                             std::to_string(platform::second_start_limit_seconds) +
                             " seconds; no new window was opened."};
            case platform::GuardCheck::Outcome::first_instance:
                *held = std::move(check.guard);
                break;
            // The start goes on without a guard; the slot stays empty, and resetting it at exit
            // does nothing.
            case platform::GuardCheck::Outcome::unguarded:
                break;
        }
        return success();
    };
    plugin.on_exit = [held] { held->reset(); };
    return plugin;
}

platform::Plugin opener_plugin() {
    return named("opener");
}

platform::Plugin deep_link_plugin(const context::Configuration& config,
                                  std::vector<std::string> arguments,
                                  std::shared_ptr<DeepLinks> links) {
    platform::Plugin plugin{"deep-link", {}, {}};
    plugin.initialize = [&config, arguments = std::move(arguments),
                         links = std::move(links)](platform::App& app) -> Result<void> {
        // Starting comes before handle_arguments so that the event callback is in place when this
        // start's links are handled. The callback holds app by reference, so app must outlive its
        // use.
        links->start(config.deep_link.desktop_schemes,
                     [&app](std::string_view event, std::string_view payload_json) {
                         trace("event " + std::string(event) + " " + std::string(payload_json));
                         app.emit(event, std::string(payload_json));
                     });
        links->handle_arguments(arguments);
        return success();
    };
    return plugin;
}

void on_second_instance(DeepLinks& links, const std::vector<std::string>& arguments,
                        const std::string& working_directory) {
    // Checked here as well as in trace, so that the JSON is not built when tracing is off.
    if (launch_options().shell.trace) {
        trace("second start " +
              nlohmann::json{{"cwd", working_directory}, {"args", arguments}}.dump());
    }
    // The user asked for the program again: the main window comes forward,
    // out of the task bar when it was minimised, and takes the focus.
    if (auto* host = platform::window_host(); host != nullptr && host->has_window("main")) {
        (void)host->unminimize_window("main");
        (void)host->focus_window("main");
    }
    // Runs even when there is no main window to bring forward.
    links.handle_arguments(arguments);
}

platform::Plugin http_plugin() {
    return named("http");
}

platform::Plugin process_plugin() {
    return named("process");
}
platform::Plugin clipboard_plugin() {
    return named("clipboard-manager");
}

}  // namespace kestrane
