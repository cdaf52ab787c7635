// `opener.open_url`: hands an address the opener's scope admits to the
// system's default handler, written out again from its parts.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

void add_opener_commands(Registry& registry);

}  // namespace kestrane::commands
