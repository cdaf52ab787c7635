// The blocking pool: where work that blocks a thread runs (sockets with
// time-outs, downloads, decompression), so that it never holds up the main
// thread or the task runtime.
#pragma once

#include <functional>

namespace kestrane::platform {

// Runs work on the blocking pool, created on first use. Jobs never wait for
// one another: the pool grows while all its threads are busy. Throws
// std::system_error when no thread can be started to run the job.
void spawn_blocking(std::function<void()> work);

}  // namespace kestrane::platform
