// The main thread owns every window and web view; other threads hand it work.
#pragma once

#include <functional>

namespace kestrane::platform {

// Runs work on the main thread's event loop. What the work throws is written
// to the error stream.
void post_to_main_thread(std::function<void()> work);

}  // namespace kestrane::platform
