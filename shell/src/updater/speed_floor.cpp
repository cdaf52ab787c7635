#include "updater/speed_floor.h"

namespace kestrane::updater {

bool SpeedFloor::too_slow(Clock::time_point now, std::uint64_t total) {
    if (bytes_per_second_ == 0 || window_.count() <= 0) {
        return false;
    }
    // A few samples a second are enough; fast downloads call far more often.
    constexpr auto spacing = std::chrono::milliseconds(100);
    if (samples_.empty() || now - samples_.back().at >= spacing) {
        samples_.push_back(Sample{now, total});
    }
    const auto window_start = now - window_;
    while (samples_.size() >= 2 && samples_[1].at <= window_start) {
        samples_.pop_front();
    }
    const Sample& reference = samples_.front();
    if (reference.at > window_start) {
        return false;  // not a whole window yet
    }
    // Over a span of at least the window, fewer bytes than the floor asks for one window.
    const std::uint64_t wanted =
        bytes_per_second_ * static_cast<std::uint64_t>(window_.count()) / 1000U;
    return total - reference.total < wanted;
}

}  // namespace kestrane::updater
