#include "platform/blocking_pool.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace kestrane::platform {
namespace {

// Blocking jobs (sockets with time-outs of several seconds, update downloads,
// decompression of page assets) must never queue behind one another: a
// printer that stops reading would otherwise hold up the pages of every
// window. The pool starts a thread whenever a job finds no idle one, up to a
// generous cap, and a thread that stays idle for a while ends.
constexpr std::size_t max_threads = 512;
constexpr auto keep_alive = std::chrono::seconds(10);

class BlockingPool {
  public:
    explicit BlockingPool(std::size_t thread_cap) : thread_cap_(thread_cap) {}

    void post(std::function<void()> work) {
        std::unique_lock lock(mutex_);
        queue_.push_back(std::move(work));
        if (idle_ >= queue_.size() || threads_ >= thread_cap_) {
            lock.unlock();
            wake_.notify_one();
            return;
        }
        ++threads_;
        try {
            std::thread([this] { serve(); }).detach();
        } catch (const std::system_error&) {
            --threads_;
            if (threads_ == 0) {
                // Nobody would ever take the job: the caller hears why.
                queue_.pop_back();
                throw;
            }
            // A busy thread takes it once it is free.
        }
    }

  private:
    void serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            const bool got = wake_.wait_for(lock, keep_alive, [this] { return !queue_.empty(); });
            --idle_;
            if (!got) {
                --threads_;
                return;
            }
            auto work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            try {
                work();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "kestrane: blocking task failed: %s\n", error.what());
            } catch (...) {
                std::fprintf(stderr, "kestrane: blocking task failed\n");
            }
            work = nullptr;
            lock.lock();
        }
    }

    const std::size_t thread_cap_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::size_t threads_ = 0;
    std::size_t idle_ = 0;
};

// Never destroyed: their detached threads may still be busy when the process ends.
BlockingPool& blocking_pool() {
    static auto* pool = new BlockingPool(max_threads);
    return *pool;
}

BlockingPool& http_pool() {
    static auto* pool = new BlockingPool(http_pool_threads);
    return *pool;
}

}  // namespace

void spawn_blocking(std::function<void()> work) {
    blocking_pool().post(std::move(work));
}

void spawn_http_blocking(std::function<void()> work) {
    http_pool().post(std::move(work));
}

}  // namespace kestrane::platform
