#include "support/main_loop.h"

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>

#include "platform/main_thread.h"

namespace kestrane {
namespace testing_support {

// Never destroyed: the task pool, ended later at exit, may still post to it.
asio::io_context& test_main_loop() {
    static auto* loop = new asio::io_context();
    return *loop;
}

bool run_main_loop_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto& loop = test_main_loop();
    loop.restart();
    // Without work the loop counts as finished: a poll before the tasks have
    // posted anything would stop it, and what they post later would never run.
    auto guard = asio::make_work_guard(loop);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        loop.run_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace testing_support

namespace platform {

void post_to_main_thread(std::function<void()> work) {
    asio::post(testing_support::test_main_loop(), std::move(work));
}

}  // namespace platform
}  // namespace kestrane
