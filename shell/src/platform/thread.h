// A thread with a stack of a chosen size, run once and joined at once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kestrane::platform {

struct DedicatedThreadRun {
    enum class Outcome { finished, not_created, failed };
    Outcome outcome = Outcome::finished;
    std::string detail;  // why it was not created, or what the body threw
};

// Runs body on a new thread named `name` with `stack_size` bytes of stack and
// waits for it. Nothing the body throws leaves the thread.
DedicatedThreadRun run_on_dedicated_thread(std::string_view name, std::size_t stack_size,
                                           const std::function<void()>& body);

}  // namespace kestrane::platform
