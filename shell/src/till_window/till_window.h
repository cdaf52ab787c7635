// The till's own window: opened beside the back office, or brought forward
// when it is already open. There is at most one.
#pragma once

#include "context/config.h"
#include "core/result.h"
#include "platform/window_host.h"

namespace kestrane {

inline constexpr const char* till_window_label = "till";

// Label "till", page "pos/till" of the embedded client, title "POS", inner
// size 1280 x 800, at least 800 x 600; everything else as for a new window.
WindowConfig till_window_config();

// Main thread. An existing till window leaves the minimised state (a failure
// of that is ignored) and takes the focus (a failure is the answer, as is);
// otherwise a new one is built, and a build failure answers
// "The till window did not open: <cause>". Nothing else changes: an existing
// window is not shown, moved, resized or reloaded.
Result<void> open_till_window(platform::WindowHost& windows);

}  // namespace kestrane
