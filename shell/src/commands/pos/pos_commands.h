// The application's own commands for the till: send bytes to a network
// receipt printer, identify one, discover the printers on the shop's network,
// and open (or bring forward) the till window. Each call runs as its own task.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

void add_pos_commands(Registry& registry);

}  // namespace kestrane::commands
