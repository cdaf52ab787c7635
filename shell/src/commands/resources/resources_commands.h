// `resources.close`: the page gives back a resource id it holds.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

void add_resources_commands(Registry& registry);

}  // namespace kestrane::commands
