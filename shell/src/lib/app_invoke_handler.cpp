#include "lib/app_invoke_handler.h"

namespace kestrane {

bool app_invoke_handler(platform::CommandCall /*call*/) {
    // No application command exists yet, so every call goes back to the shell.
    return false;
}

}  // namespace kestrane
