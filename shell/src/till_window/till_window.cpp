/*
 * Brings the open till window forward, or builds it from a fixed configuration when the host has
 * none under the till label.
 */
#include "till_window/till_window.h"

namespace kestrane {

WindowConfig till_window_config() {
    WindowConfig window;
    window.label = till_window_label;
    window.url = "pos/till";
    window.title = "POS";
    window.width = 1280;
    window.height = 800;
    window.min_width = 800;
    window.min_height = 600;
    return window;
}

Result<void> open_till_window(platform::WindowHost& windows) {
    // The lookup uses the same label that till_window_config gives a new window, so a second call
    // finds the first one's window.
    if (windows.has_window(till_window_label)) {
        // A window that cannot leave the minimised state may still take the focus.
        (void)windows.unminimize_window(till_window_label);
        return windows.focus_window(till_window_label);
    }
    if (auto created = windows.build_window(till_window_config()); !created) {
        return Error{"The till window did not open: " + created.error().message};
    }
    return success();
}

}  // namespace kestrane
