// `clipboard.read_text`: the clipboard's text, or null when it holds none.
// Nothing writes the clipboard.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

void add_clipboard_commands(Registry& registry);

}  // namespace kestrane::commands
