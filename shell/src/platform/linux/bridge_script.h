// The script the shell puts into the top frame of every page before the
// page's own scripts: the page's side of the command bridge, events, the
// window flag, the drag region and the link opener.
#pragma once

#include <string>
#include <string_view>

namespace kestrane::platform::linux_shell {

inline constexpr const char* bridge_handler_name = "kestrane";

// `key` is the per-run key; `label` the label of the window the page is in.
std::string bridge_script(std::string_view key, std::string_view label);

}  // namespace kestrane::platform::linux_shell
