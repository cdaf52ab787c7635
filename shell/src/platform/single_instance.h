// The single-instance guard as the program sees it: one instance per user
// session. The first start holds the guard until it is released at exit; a
// later start hands its working directory and arguments to that instance and
// ends. Each platform implements it under its own folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/second_start_message.h"

namespace kestrane::platform {

// Called on the main thread, inside the event loop, with what a later start sent.
using SecondStartCallback = std::function<void(SecondStart)>;

// Held by the first instance; destroying it releases the guard's names.
class InstanceGuard {
  public:
    InstanceGuard() = default;
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;
    InstanceGuard(InstanceGuard&&) = delete;
    InstanceGuard& operator=(InstanceGuard&&) = delete;
    virtual ~InstanceGuard() = default;
};

struct GuardCheck {
    enum class Outcome {
        first_instance,  // `guard` holds the names; later starts reach the callback
        forwarded,       // the running instance has handled this start: end with status 0
        no_answer,       // an instance holds the guard but did not take this start in time:
                         // end without opening anything
        unguarded,       // the guard could not be set up: start without one, reachable by no one
    };
    Outcome outcome = Outcome::unguarded;
    std::unique_ptr<InstanceGuard> guard;
};

// How long a later start tries to reach the instance that holds the guard,
// its answer included, before it gives up.
inline constexpr int second_start_limit_seconds = 10;

// Runs on the main thread before any window exists. `arguments` are this
// start's own, the program path first.
GuardCheck check_single_instance(std::string_view identifier,
                                 const std::vector<std::string>& arguments,
                                 SecondStartCallback on_second_start);

}  // namespace kestrane::platform
