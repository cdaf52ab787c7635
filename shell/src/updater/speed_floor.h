// The minimum speed a download must keep: it ends when, over the last
// `window`, fewer bytes arrived than `bytes_per_second` a second would give.
// A connection that stalls, or that trickles a byte now and then, therefore
// ends after about `window` instead of never.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>

namespace kestrane::updater {

class SpeedFloor {
  public:
    using Clock = std::chrono::steady_clock;

    // A floor of 0 bytes a second never ends a download.
    SpeedFloor(std::uint64_t bytes_per_second, std::chrono::milliseconds window)
        : bytes_per_second_(bytes_per_second), window_(window) {}

    // Records that `total` bytes had arrived by `now` (calls in time order,
    // about once a second or more often); true once the speed over the last
    // whole window has stayed under the floor.
    bool too_slow(Clock::time_point now, std::uint64_t total);

  private:
    struct Sample {
        Clock::time_point at;
        std::uint64_t total;
    };

    std::uint64_t bytes_per_second_;
    std::chrono::milliseconds window_;
    std::deque<Sample> samples_;  // oldest first; the first one at or before the window's start
};

}  // namespace kestrane::updater
