#pragma once

#include "context/config.h"
#include "platform/shell.h"

namespace kestrane {

// The setup hook: adds the updater, process control and the clipboard, in
// that order, once the configured windows exist. The first failure is
// returned unchanged and the rest are not added.
Result<void> setup_app(platform::App& app, const context::Configuration& config);

}  // namespace kestrane
