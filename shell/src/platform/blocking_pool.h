// The blocking pool: where work that blocks a thread runs (sockets with
// time-outs, downloads, decompression), so that it never holds up the main
// thread or the task runtime.
#pragma once

#include <cstddef>
#include <functional>

namespace kestrane::platform {

// Runs work on the blocking pool, created on first use. Jobs never wait for
// one another: the pool grows while all its threads are busy. Throws
// std::system_error when no thread can be started to run the job.
void spawn_blocking(std::function<void()> work);

// Threads of the HTTP client's own pool. Its requests wait on servers the
// page names, so they run apart from the blocking pool, which also serves the
// pages' own assets: hung requests can hold at most these threads, and never
// one that an asset needs.
inline constexpr std::size_t http_pool_threads = 16;

// Runs work on the HTTP client's pool; past `http_pool_threads` busy threads
// a job waits for a free one.
void spawn_http_blocking(std::function<void()> work);

}  // namespace kestrane::platform
