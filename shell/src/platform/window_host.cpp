/*
 * Keeps one plain pointer to the current window host, neither owned nor locked.
 */
#include "platform/window_host.h"

namespace kestrane::platform {
namespace {

WindowHost* running_host = nullptr;

}  // namespace

WindowHost* window_host() {
    return running_host;
}

void set_window_host(WindowHost* host) {
    running_host = host;
}

}  // namespace kestrane::platform
