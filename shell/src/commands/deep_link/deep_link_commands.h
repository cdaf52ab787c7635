// `deep-link.get_current`: the links this run was started or reached with.
#pragma once

#include <memory>

#include "commands/deep_link/deep_links.h"
#include "commands/registry.h"

namespace kestrane::commands {

void add_deep_link_commands(Registry& registry, std::shared_ptr<DeepLinks> links);

}  // namespace kestrane::commands
