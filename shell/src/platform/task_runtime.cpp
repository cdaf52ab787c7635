#include "platform/task_runtime.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include <asio/co_spawn.hpp>

namespace kestrane::platform {

asio::thread_pool& task_pool() {
    static asio::thread_pool pool(std::clamp(std::thread::hardware_concurrency(), 2U, 16U));
    return pool;
}

void spawn_task(std::function<asio::awaitable<void>()> task) {
    asio::co_spawn(
        task_pool(), [task = std::move(task)]() -> asio::awaitable<void> { co_await task(); },
        [](const std::exception_ptr& error) {
            if (!error) {
                return;
            }
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "kestrane: task failed: %s\n", failure.what());
            } catch (...) {
                std::fprintf(stderr, "kestrane: task failed\n");
            }
        });
}

}  // namespace kestrane::platform
