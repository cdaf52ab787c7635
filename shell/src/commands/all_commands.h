// The registry of every command the shell answers, assembled from the
// feature folders.
#pragma once

#include <memory>

#include "commands/deep_link/deep_links.h"
#include "commands/registry.h"
#include "context/config.h"

namespace kestrane::commands {

Registry build_registry(const context::Configuration& config,
                        std::shared_ptr<DeepLinks> deep_links);

}  // namespace kestrane::commands
