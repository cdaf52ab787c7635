// Release versions as the update manifest and the trusted comment carry them:
// MAJOR.MINOR.PATCH with an optional pre-release ("-beta.2") and build
// metadata ("+linux"), ordered by semantic-version precedence.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace kestrane {

struct Version {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> pre_release;  // dot-separated identifiers; empty for a release
    std::string build;                     // ignored by the order
};

Result<Version> parse_version(std::string_view text);

// Precedence order: build metadata does not count; a pre-release sorts before
// its release; identifiers compare numerically when both are numbers.
std::strong_ordering compare_versions(const Version& a, const Version& b);

inline bool is_newer(const Version& offered, const Version& running) {
    return compare_versions(offered, running) == std::strong_ordering::greater;
}

}  // namespace kestrane
