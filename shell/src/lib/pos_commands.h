// The application's four native commands: the till window and the network
// receipt printers. Each spawner starts one task that reads the arguments,
// runs the command and answers the call, and returns at once.
#pragma once

#include "platform/shell.h"

namespace kestrane {

void spawn_pos_printer_send(platform::CommandCall call);
void spawn_pos_printer_discover(platform::CommandCall call);
void spawn_pos_printer_identify(platform::CommandCall call);
void spawn_pos_open_till_window(platform::CommandCall call);

}  // namespace kestrane
