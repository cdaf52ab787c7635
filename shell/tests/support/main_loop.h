// The unit tests' own "main thread": an event loop the test body runs, which
// post_to_main_thread feeds.
#pragma once

#include <asio/io_context.hpp>
#include <chrono>
#include <functional>

namespace kestrane::testing_support {

asio::io_context& test_main_loop();

// Runs the loop until `done` holds or the time is up; returns `done()`.
bool run_main_loop_until(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace kestrane::testing_support
