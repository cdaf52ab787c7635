// The plugins the program adds to the shell, each a named piece. They are
// registered in a fixed order (see run and setup_app); their work arrives
// with the features that use them.
#pragma once

#include "platform/shell.h"

namespace kestrane {

platform::Plugin single_instance_plugin();
platform::Plugin opener_plugin();
platform::Plugin deep_link_plugin();
platform::Plugin http_plugin();
platform::Plugin updater_plugin();
platform::Plugin process_plugin();
platform::Plugin clipboard_plugin();

}  // namespace kestrane
