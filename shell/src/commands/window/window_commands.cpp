/*
 * Registers window commands that act on the window of the calling view and answer with the
 * outcome. The changes come from a table of names and actions and share act(); the two state
 * questions share query(). None of them reads arguments, so a page cannot name another window.
 */
#include "commands/window/window_commands.h"

#include <array>
#include <utility>

namespace kestrane::commands {
namespace {

using platform::WindowAction;
using platform::WindowQuery;

void act(WindowAction action, const Call& call) {
    const auto done = call.host->window_action(call.view, action);
    call.respond(done ? Answer::null() : Answer::error(done.error().message));
}

// The answer is the JSON literal true or false; a failed query becomes an error and not false.
void query(WindowQuery question, const Call& call) {
    const auto answer = call.host->window_query(call.view, question);
    call.respond(answer ? Answer::json(answer.value() ? "true" : "false")
                        : Answer::error(answer.error().message));
}

}  // namespace

void add_window_commands(Registry& registry) {
    // Each name must also stand in the grant table, because these commands are registered with
    // granted access.
    constexpr std::array<std::pair<const char*, WindowAction>, 8> actions = {{
        {"window.minimize", WindowAction::minimize},
        {"window.unminimize", WindowAction::unminimize},
        {"window.toggle_maximize", WindowAction::toggle_maximize},
        {"window.internal_toggle_maximize", WindowAction::toggle_maximize_if_resizable},
        {"window.close", WindowAction::close},
        {"window.show", WindowAction::show},
        {"window.set_focus", WindowAction::focus},
        {"window.start_dragging", WindowAction::start_dragging},
    }};
    // The action is copied into the lambda because this local table is gone by the time the
    // command runs.
    for (const auto& [name, action] : actions) {
        (void)registry.add(command(name, Access::granted, "",
                                   [action = action](const Call& call) { act(action, call); }));
    }
    (void)registry.add(command("window.is_maximized", Access::granted, "",
                               [](const Call& call) { query(WindowQuery::maximized, call); }));
    (void)registry.add(command("window.is_minimized", Access::granted, "",
                               [](const Call& call) { query(WindowQuery::minimized, call); }));
}

}  // namespace kestrane::commands
