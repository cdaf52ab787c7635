// One HTTPS GET over libcurl, blocking: https only (also after redirects),
// the system's trust store (plus one extra CA file in test builds), a size
// cap, a minimum speed, and the body delivered to the caller as it arrives.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace kestrane::updater {

// A transfer that brings fewer than `bytes_per_second` a second over a
// whole `window` ends with an error.
struct MinimumSpeed {
    std::uint64_t bytes_per_second = 1024;
    std::chrono::milliseconds window{30000};
};

struct FetchOptions {
    std::size_t max_bytes = 0;
    std::string extra_ca_file;  // empty: the system's trust store only
    MinimumSpeed minimum_speed = {};
};

struct FetchProgress {
    // Once, before the first chunk: the announced length, if any.
    std::function<void(std::optional<std::uint64_t>)> started;
    std::function<void(std::span<const std::uint8_t>)> chunk;
};

// Takes each piece of the body as it arrives; an error ends the transfer
// with that error.
using BodySink = std::function<Result<void>(std::span<const std::uint8_t>)>;

// `what` names the document in error messages ("the update manifest"). The
// body goes to `sink` piece by piece and is never held whole.
Result<void> https_stream(std::string_view url, std::string_view what, const FetchOptions& options,
                          const FetchProgress& progress, const BodySink& sink);

// The same, with the body collected in memory (for small documents).
Result<std::vector<std::uint8_t>> https_get(std::string_view url, std::string_view what,
                                            const FetchOptions& options,
                                            const FetchProgress& progress = {});

}  // namespace kestrane::updater
