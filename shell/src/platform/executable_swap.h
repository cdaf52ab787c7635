// Replacing the program's own executable with a new one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/result.h"

namespace kestrane::platform {

// The path of the running executable, resolved while it still names the
// file this process was started from.
Result<std::string> running_executable_path();

// Writes `content` beside `target`, flushes it to disk, gives it the mode of
// `target` and renames it over `target` in one step. On any failure `target`
// is left as it was and the partial file is removed.
Result<void> replace_executable(const std::string& target, std::span<const std::uint8_t> content);

}  // namespace kestrane::platform
