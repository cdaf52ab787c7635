// What a page may ask about the program: its version, name and identifier,
// and the web engine's version.
#pragma once

#include "commands/registry.h"
#include "context/config.h"

namespace kestrane::commands {

void add_app_info_commands(Registry& registry, const context::Configuration& config);

}  // namespace kestrane::commands
