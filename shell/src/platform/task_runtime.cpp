/*
 * Starts coroutines on a shared pool and carries work from an awaiting task to another thread and
 * back. The work runs wherever `post` puts it; what it throws is caught there and handed to the
 * task, which resumes on its own executor.
 */
#include "platform/task_runtime.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include <asio/async_result.hpp>
#include <asio/co_spawn.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <asio/use_awaitable.hpp>

namespace kestrane::platform {
namespace {

asio::thread_pool& task_pool() {
    static asio::thread_pool pool(std::clamp(std::thread::hardware_concurrency(), 2U, 16U));
    return pool;
}

}  // namespace

void spawn_task(std::function<asio::awaitable<void>()> task) {
    asio::co_spawn(
        task_pool(), [task = std::move(task)]() -> asio::awaitable<void> { co_await task(); },
        [](const std::exception_ptr& error) {
            // A null exception_ptr means the task ended normally.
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

namespace detail {

asio::awaitable<void> hop_erased(void (*post)(std::function<void()>),
                                 const std::function<void()>& work) {
    auto shared_work = std::make_shared<std::function<void()>>(work);
    // The initiation is a named object, not a temporary of the co_await
    // expression: g++ 12 destroys such a temporary twice, which releases the
    // shared work early and reads from freed memory.
    auto initiation = [post, shared_work](auto handler) {
        // std::function needs a copyable target, but the handler can only be moved, so a shared
        // pointer holds it.
        auto resume = std::make_shared<decltype(handler)>(std::move(handler));
        post([shared_work, resume] {
            std::exception_ptr error;
            try {
                (*shared_work)();
            } catch (...) {
                // Carried as a pointer, so the exception never unwinds into the thread that runs
                // the posted job.
                error = std::current_exception();
            }
            auto executor = asio::get_associated_executor(*resume);
            // Posting to the handler's own executor moves the task off the thread that did the
            // work; calling the handler here would continue the task on the main thread after
            // window work.
            asio::post(executor, [resume, error] { std::move (*resume)(error); });
        });
    };
    co_await asio::async_initiate<decltype(asio::use_awaitable), void(std::exception_ptr)>(
        initiation, asio::use_awaitable);
}

}  // namespace detail

}  // namespace kestrane::platform
