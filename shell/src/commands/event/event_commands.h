// Events between pages and the shell: a page listens for an event by name
// with a handler id, and emits to every window or to the windows of one label.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

void add_event_commands(Registry& registry);

}  // namespace kestrane::commands
