#include "platform/task_runtime.h"

#include <gtest/gtest.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/main_thread.h"
#include "support/main_loop.h"

namespace kestrane::platform {

using testing_support::run_main_loop_until;
using testing_support::test_main_loop;

namespace {

TEST(Tasks, AwaitBlockingWorkAndMainThreadWork) {
    auto& loop = test_main_loop();
    loop.restart();
    auto guard = asio::make_work_guard(loop);
    const auto main_id = std::this_thread::get_id();
    std::promise<std::tuple<int, bool, bool>> done;

    spawn_task([&]() -> asio::awaitable<void> {
        const auto task_thread = std::this_thread::get_id();
        const int doubled = co_await run_blocking([] { return 21 * 2; });
        const bool on_main =
            co_await on_main_thread([main_id] { return std::this_thread::get_id() == main_id; });
        // The task resumes on its own pool, not on the thread that did the work.
        const bool back_on_pool = std::this_thread::get_id() != main_id;
        (void)task_thread;
        done.set_value({doubled, on_main, back_on_pool});
        // The guard lives on the test's stack: release it on the loop's own
        // thread. Released here, the loop could stop and the test return while
        // reset() still writes to it.
        asio::post(loop, [&guard] { guard.reset(); });
    });
    loop.run();
    const auto [doubled, on_main, back_on_pool] = done.get_future().get();
    EXPECT_EQ(doubled, 42);
    EXPECT_TRUE(on_main);
    EXPECT_TRUE(back_on_pool);
}

TEST(Tasks, ResultsThatOwnMemoryArriveWhole) {
    const std::string long_text(200, 'r');
    std::promise<std::string> got;
    spawn_task([&]() -> asio::awaitable<void> {
        auto job = [&long_text] { return std::vector<std::string>{long_text, long_text}; };
        const auto texts = co_await run_blocking(std::move(job));
        got.set_value(texts.at(0) + texts.at(1));
    });
    EXPECT_EQ(got.get_future().get(), long_text + long_text);
}

TEST(Tasks, BlockingFailuresReachTheAwaitingTask) {
    std::promise<std::string> caught;
    spawn_task([&]() -> asio::awaitable<void> {
        try {
            co_await run_blocking([]() -> int { throw std::runtime_error("socket closed"); });
            caught.set_value("no error");
        } catch (const std::exception& error) {
            caught.set_value(error.what());
        }
    });
    EXPECT_EQ(caught.get_future().get(), "socket closed");
}

// Printer sends that wait on a printer, a discovery and page assets all share
// the blocking pool: however many are busy, the next job starts at once.
TEST(Tasks, BlockingJobsNeverWaitForOneAnother) {
    constexpr int jobs = 40;
    std::mutex mutex;
    std::condition_variable all_started;
    int started = 0;
    std::vector<std::promise<bool>> met(jobs);
    for (int i = 0; i < jobs; ++i) {
        spawn_blocking([&, i] {
            std::unique_lock lock(mutex);
            ++started;
            all_started.notify_all();
            // Each job holds its thread until every job runs, as a blocked
            // socket would; queued jobs would never get here.
            met[i].set_value(all_started.wait_for(lock, std::chrono::seconds(10),
                                                  [&] { return started == jobs; }));
        });
    }
    for (auto& promise : met) {
        EXPECT_TRUE(promise.get_future().get());
    }
}

TEST(Tasks, AJobThatThrowsLeavesThePoolServing) {
    spawn_blocking([] { throw std::runtime_error("the printer went away"); });
    std::promise<int> done;
    spawn_blocking([&done] { done.set_value(7); });
    EXPECT_EQ(done.get_future().get(), 7);
}

// A command's answer channel holds the web view's objects; the command lets go of it on its own
// thread, often after the main thread has answered through it and let go of its own share.
TEST(MainThread, ASharedObjectLetGoLastByAnotherThreadIsDeletedOnTheMainThread) {
    struct Recorder {
        std::atomic<bool>* deleted;
        std::thread::id* where;
        Recorder(std::atomic<bool>* d, std::thread::id* w) : deleted(d), where(w) {}
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        Recorder(Recorder&&) = delete;
        Recorder& operator=(Recorder&&) = delete;
        ~Recorder() {
            *where = std::this_thread::get_id();
            deleted->store(true);
        }
    };
    std::atomic<bool> deleted = false;
    std::thread::id where;
    auto shared = share_from_main_thread(new Recorder(&deleted, &where));
    std::thread worker([held = std::move(shared)]() mutable { held.reset(); });
    worker.join();
    EXPECT_FALSE(deleted.load()) << "deleted on the thread that let go of it";
    ASSERT_TRUE(run_main_loop_until([&] { return deleted.load(); }));
    EXPECT_EQ(where, std::this_thread::get_id());
}

}  // namespace
}  // namespace kestrane::platform
