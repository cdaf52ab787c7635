/*
 * Runs one callable to its end on a new thread with a chosen stack size while the caller waits,
 * then reports that the thread was not created, that the callable threw, or that it finished. The
 * ThreadStart record lives on the caller's stack and is shared with the thread; the join keeps it
 * alive long enough and makes its failure fields readable without a lock.
 */
#include <pthread.h>

#include <cstring>
#include <exception>
#include <string>

#include "platform/thread.h"

namespace kestrane::platform {
namespace {

struct ThreadStart {
    const std::function<void()>* body;
    std::string failure;
    bool failed = false;
};

extern "C" void* dedicated_thread_main(void* argument) {
    auto* start = static_cast<ThreadStart*>(argument);
    // An exception must not leave a thread's start routine, so it is turned into the two fields
    // the caller reads after the join.
    try {
        (*start->body)();
    } catch (const std::exception& error) {
        start->failed = true;
        start->failure = error.what();
    } catch (...) {
        start->failed = true;
        start->failure = "unknown error";
    }
    return nullptr;
}

}  // namespace

DedicatedThreadRun run_on_dedicated_thread(std::string_view name, std::size_t stack_size,
                                           const std::function<void()>& body) {
    pthread_attr_t attributes;
    if (const int error = pthread_attr_init(&attributes); error != 0) {
        return {DedicatedThreadRun::Outcome::not_created, std::strerror(error)};
    }
    ThreadStart start{&body, {}, false};
    pthread_t thread{};
    // The pthread calls return their error number instead of setting errno. If the size is
    // refused, no thread is started.
    int error = pthread_attr_setstacksize(&attributes, stack_size);
    if (error == 0) {
        error = pthread_create(&thread, &attributes, dedicated_thread_main, &start);
    }
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        return {DedicatedThreadRun::Outcome::not_created, std::strerror(error)};
    }
    // Linux limits thread names to 15 bytes.
    const std::string short_name(name.substr(0, 15));
    pthread_setname_np(thread, short_name.c_str());
    pthread_join(thread, nullptr);
    if (start.failed) {
        return {DedicatedThreadRun::Outcome::failed, start.failure};
    }
    return {};
}

}  // namespace kestrane::platform
