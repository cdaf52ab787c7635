// One HTTPS GET over libcurl, blocking: https only (also after redirects),
// the system's trust store (plus one extra CA file in test builds), a size
// cap, and the body delivered to the caller as it arrives.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace kestrane::updater {

struct FetchOptions {
    std::size_t max_bytes = 0;
    std::string extra_ca_file;  // empty: the system's trust store only
};

struct FetchProgress {
    // Once, before the first chunk: the announced length, if any.
    std::function<void(std::optional<std::uint64_t>)> started;
    std::function<void(std::span<const std::uint8_t>)> chunk;
};

// `what` names the document in error messages ("the update manifest").
Result<std::vector<std::uint8_t>> https_get(std::string_view url, std::string_view what,
                                            const FetchOptions& options,
                                            const FetchProgress& progress = {});

}  // namespace kestrane::updater
