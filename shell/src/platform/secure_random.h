// Random bytes from the system's secure source.
#pragma once

#include <cstddef>
#include <string>

namespace kestrane::platform {

// `bytes` random bytes as lower-case hexadecimal. Throws std::runtime_error
// when the system has none to give.
std::string random_hex(std::size_t bytes);

}  // namespace kestrane::platform
