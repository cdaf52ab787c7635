// Where an address a page tries to show goes. A window shows only the app's
// own origin; a page may open one window of its own, the customer display.
// Web, mail and telephone addresses can only leave for the system's handler,
// and then only through the opener's rules, which the caller applies.
#pragma once

#include <string_view>

namespace kestrane {

// The one address a page may open a window of its own for (query and
// fragment free): the till's customer display.
inline constexpr std::string_view customer_display_path = "/pos/display";
// Popup windows open at once; another request brings the open one back.
inline constexpr int popup_windows_at_most = 1;

enum class PopupTarget { own_window, outside, refused };

PopupTarget popup_target(std::string_view address);

enum class Navigation { load, outside, refused };

// A navigation of a window's top frame (a link followed, `location` set, a
// form sent, a redirect): the app's own origin loads, nothing else does.
Navigation window_navigation(std::string_view address);

}  // namespace kestrane
