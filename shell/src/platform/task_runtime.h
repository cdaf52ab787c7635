// The task runtime: commands run as coroutines on a multi-threaded pool
// (created on first use). A task hands blocking work to the blocking pool and
// window work to the main thread, and awaits either without holding a thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include <asio/awaitable.hpp>

#include "platform/blocking_pool.h"
#include "platform/main_thread.h"

namespace kestrane::platform {

// Starts the task on the pool and returns at once; nobody waits for it. What
// the task throws is written to the error stream.
void spawn_task(std::function<asio::awaitable<void>()> task);

namespace detail {

// Runs work through `post` (a pool or the main thread) and resumes the
// awaiting task on its own executor, or rethrows there what the work threw.
// One function for every kind of work, so Asio's initiation machinery is
// compiled once, in task_runtime.cpp, not in every file that awaits work.
// `work` is copied before the first suspension; the caller keeps it alive until then.
asio::awaitable<void> hop_erased(void (*post)(std::function<void()>),
                                 const std::function<void()>& work);

// The work and its result live in shared state: the posted job keeps them
// alive even if the awaiting task is gone before the job ends.
template <typename Work>
auto hop(void (*post)(std::function<void()>), Work work)
    -> asio::awaitable<std::invoke_result_t<Work>> {
    using T = std::invoke_result_t<Work>;
    struct State {
        Work work;
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    };
    auto state = std::make_shared<State>(State{std::move(work), std::nullopt});
    // A named object, not a temporary of the co_await expression: g++ 12 destroys
    // such a temporary twice.
    const std::function<void()> job = [state] {
        if constexpr (std::is_void_v<T>) {
            state->work();
        } else {
            state->result.emplace(state->work());
        }
    };
    co_await hop_erased(post, job);
    if constexpr (!std::is_void_v<T>) {
        co_return std::move(*state->result);
    }
}

}  // namespace detail

template <typename Work>
auto run_blocking(Work work) {
    return detail::hop(&spawn_blocking, std::move(work));
}

template <typename Work>
auto run_http_blocking(Work work) {
    return detail::hop(&spawn_http_blocking, std::move(work));
}

template <typename Work>
auto on_main_thread(Work work) {
    return detail::hop(&post_to_main_thread, std::move(work));
}

}  // namespace kestrane::platform
