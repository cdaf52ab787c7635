// The updater's operations for pages: `check`, `download`, `install` and
// `download_and_install`. The page names an update by a resource id (the
// service's own handle stays here) and may pass `onEvent`, a channel id it
// listens on as "updater://channel/<id>"; the download's events go to the
// calling window only.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

void add_updater_commands(Registry& registry);

}  // namespace kestrane::commands
