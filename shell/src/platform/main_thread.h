// The main thread owns every window and web view; other threads hand it work.
#pragma once

#include <functional>
#include <memory>

namespace kestrane::platform {

// Runs work on the main thread's event loop. What the work throws is written
// to the error stream.
void post_to_main_thread(std::function<void()> work);

// Shares an object that must be used and freed on the main thread (a web view's objects, a
// script engine's values) with work on other threads: whichever thread lets go of it last, it is
// deleted on the main thread.
template <typename T>
std::shared_ptr<T> share_from_main_thread(T* object) {
    return std::shared_ptr<T>(object,
                              [](T* done) { post_to_main_thread([done] { delete done; }); });
}

}  // namespace kestrane::platform
