// Where work runs: a pool for blocking work (decompression, sockets) and
// the main thread, which owns every window and web view.
#pragma once

#include <functional>

namespace kestrane::platform {

// Runs work on the blocking pool, created on first use. Jobs never wait for
// one another: the pool grows while all its threads are busy. Throws
// std::system_error when no thread can be started to run the job.
void spawn_blocking(std::function<void()> work);

// Runs work on the main thread's event loop.
void post_to_main_thread(std::function<void()> work);

}  // namespace kestrane::platform
