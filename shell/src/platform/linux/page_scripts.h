// The scripts the shell puts into its pages, embedded at build time from
// platform/page/*.js.
#pragma once

#include <string_view>

namespace kestrane::platform::linux_shell {

std::string_view page_runtime_source();
std::string_view bridge_world_source();

}  // namespace kestrane::platform::linux_shell
