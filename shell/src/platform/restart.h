// Starting the program again in place of this process.
#pragma once

#include <string>

namespace kestrane::platform {

// Runs `executable` with this process's own arguments in place of this
// process. Returns only when that failed, with the reason.
std::string restart_as(const std::string& executable);

}  // namespace kestrane::platform
