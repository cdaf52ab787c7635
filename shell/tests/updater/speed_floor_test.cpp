/*
 * Feeds SpeedFloor made-up download readings, each a time and a running byte total, and checks at
 * which reading it first reports the download as too slow. Nothing waits, because the times are
 * passed in.
 */
#include "updater/speed_floor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace kestrane::updater {
namespace {

using std::chrono::milliseconds;

struct Reading {
    int at_ms;
    std::uint64_t total;
};

// Readings every `step_ms` from 0 to `until_ms`, the total growing by `bytes` each time.
std::vector<Reading> steady(int step_ms, int until_ms, std::uint64_t bytes, std::uint64_t from = 0,
                            int start_ms = 0) {
    std::vector<Reading> readings;
    // The end time is included: steady(100, 3000, 4096) gives 31 readings, the last with a total
    // of 30 * 4096. A part joined on at 3100 therefore carries on from 31 * 4096.
    for (int at = start_ms; at <= until_ms; at += step_ms) {
        readings.push_back({at, from});
        from += bytes;
    }
    return readings;
}

std::vector<Reading> joined(std::vector<Reading> first, const std::vector<Reading>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

struct Case {
    const char* name;
    std::uint64_t floor;
    int window_ms;
    std::vector<Reading> readings;
    int first_too_slow_ms;  // -1: never
};

TEST(SpeedFloorTest, EndsOnlyWhenAWholeWindowStaysUnderTheFloor) {
    // At exactly the floor, 500 bytes each 500 ms make 2000 in a 2000 ms window, which is just
    // enough. In "fast, then a stall" the last bytes arrive at 3100, so the first whole window
    // without any ends at 5100.
    const Case cases[] = {
        {"fast all along", 1024, 2000, steady(100, 10000, 4096), -1},
        {"exactly at the floor", 1000, 2000, steady(500, 10000, 500), -1},
        {"nothing after the start", 1024, 2000, steady(250, 5000, 0), 2000},
        {"a byte every 0.4 s", 1024, 2000, steady(400, 5000, 1), 2000},
        // Readings about once a second, as when nothing arrives.
        {"stalled, readings once a second", 1024, 3000, steady(1000, 8000, 0), 3000},
        {"a pause shorter than the window", 1024, 2000,
         joined(joined(steady(100, 3000, 4096), steady(100, 4500, 0, 31 * 4096, 3100)),
                steady(100, 9000, 4096, 31 * 4096, 4600)),
         -1},
        {"fast, then a stall", 1024, 2000,
         joined(steady(100, 3000, 4096), steady(100, 8000, 0, 31 * 4096, 3100)), 5100},
        {"no floor", 0, 2000, steady(500, 10000, 0), -1},
    };
    for (const auto& c : cases) {
        SpeedFloor floor(c.floor, milliseconds(c.window_ms));
        const SpeedFloor::Clock::time_point start{};
        int ended_at = -1;
        for (const auto& reading : c.readings) {
            if (floor.too_slow(start + milliseconds(reading.at_ms), reading.total)) {
                ended_at = reading.at_ms;
                break;
            }
        }
        EXPECT_EQ(ended_at, c.first_too_slow_ms) << c.name;
    }
}

}  // namespace
}  // namespace kestrane::updater
