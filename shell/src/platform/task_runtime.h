// The task runtime: commands run as coroutines on a multi-threaded pool
// (created on first use). A task hands blocking work to the blocking pool and
// window work to the main thread, and awaits either without holding a thread.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <asio/use_awaitable.hpp>

#include "platform/blocking_pool.h"
#include "platform/main_thread.h"

namespace kestrane::platform {

asio::thread_pool& task_pool();

// Starts the task on the pool and returns at once; nobody waits for it. What
// the task throws is written to the error stream.
void spawn_task(std::function<asio::awaitable<void>()> task);

namespace detail {

// Runs work through `post` (a pool or the main thread) and resumes the
// awaiting task on its own executor with the result, or rethrows there.
template <typename Work>
auto hop(void (*post)(std::function<void()>), Work work)
    -> asio::awaitable<std::invoke_result_t<Work>> {
    using T = std::invoke_result_t<Work>;
    using Slot = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;
    auto slot = std::make_shared<Slot>();
    auto shared_work = std::make_shared<Work>(std::move(work));
    // The initiation is a named object, not a temporary of the co_await
    // expression: g++ 12 destroys such a temporary twice, which releases the
    // shared slot early and reads the result from freed memory.
    auto initiation = [post, slot, shared_work](auto handler) {
        auto resume = std::make_shared<decltype(handler)>(std::move(handler));
        post([slot, shared_work, resume] {
            std::exception_ptr error;
            try {
                if constexpr (std::is_void_v<T>) {
                    (*shared_work)();
                } else {
                    slot->emplace((*shared_work)());
                }
            } catch (...) {
                error = std::current_exception();
            }
            auto executor = asio::get_associated_executor(*resume);
            asio::post(executor, [resume, error] { std::move (*resume)(error); });
        });
    };
    co_await asio::async_initiate<decltype(asio::use_awaitable), void(std::exception_ptr)>(
        initiation, asio::use_awaitable);
    if constexpr (!std::is_void_v<T>) {
        co_return std::move(**slot);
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
