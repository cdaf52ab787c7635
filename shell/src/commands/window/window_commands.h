// The window operations the client's title bar and the sign-up hand-off use:
// eight changes and two queries of the window that holds the calling page.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

void add_window_commands(Registry& registry);

}  // namespace kestrane::commands
