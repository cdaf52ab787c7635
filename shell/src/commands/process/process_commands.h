// `process.restart`: answers, then the shell ends its event loop and starts
// the program again in place of this process.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

void add_process_commands(Registry& registry);

}  // namespace kestrane::commands
