// The command handler for the application's own native commands.
#pragma once

#include "platform/shell.h"

namespace kestrane {

// Starts a recognised command as a task and reports it handled; any other
// name is left to the shell, which rejects the call.
bool app_invoke_handler(platform::CommandCall call);

}  // namespace kestrane
