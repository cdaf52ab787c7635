// The command handler for the application's own native commands.
#pragma once

#include <string_view>

#include "platform/shell.h"

namespace kestrane {

enum class AppCommand { none, pos_printer_send, pos_printer_discover, pos_printer_identify, pos_open_till_window };

// Exact, case-sensitive matching: the name's length in bytes first, then its
// bytes, in the order send, discover, identify, open-till-window.
AppCommand match_app_command(std::string_view name);

// Starts a recognised command as a task and reports it handled; any other
// name is left to the shell, which rejects the call with
// "Command <name> not found". Never waits for a command and never answers.
bool app_invoke_handler(platform::CommandCall call);

}  // namespace kestrane
