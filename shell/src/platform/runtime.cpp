/*
 * Runs blocking jobs on one shared Asio thread pool and writes the std::exception a job throws to
 * the error stream.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

namespace kestrane::platform {
namespace {

asio::thread_pool& blocking_pool() {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into 2
    // threads, and 16 cores give 8.
    static asio::thread_pool pool(std::clamp(std::thread::hardware_concurrency(), 2U, 8U));
    return pool;
}

}  // namespace

void spawn_blocking(std::function<void()> work) {
    asio::post(blocking_pool(), [work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "kestrane: blocking task failed: %s\n", error.what());
        }
    });
}

}  // namespace kestrane::platform
