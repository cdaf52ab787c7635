/*
 * Runs a callable on GLib's default main context: the poster moves it to the heap, and the
 * callback takes ownership, runs it once and frees it.
 */
#include <glib.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/main_thread.h"

namespace kestrane::platform {
namespace {

extern "C" gboolean run_posted_work(gpointer data) {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(data));
    try {
        (*work)();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrane: main-thread task failed: %s\n", error.what());
    } catch (...) {
        // Exceptions end here because they must not unwind through GLib's C frames.
        std::fprintf(stderr, "kestrane: main-thread task failed\n");
    }
    return G_SOURCE_REMOVE;
}

}  // namespace

void post_to_main_thread(std::function<void()> work) {
    auto* boxed = new std::function<void()>(std::move(work));
    // A caller that already owns the context runs the work inside this call.
    g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, run_posted_work, boxed, nullptr);
}

}  // namespace kestrane::platform
