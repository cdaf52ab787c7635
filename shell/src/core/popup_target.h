// Where an address a page asks to open in a new window goes: a window of the
// shell's own (the app's own origin), the system browser (any other web
// address), or nowhere.
#pragma once

#include <string_view>

namespace kestrane {

enum class PopupTarget { own_window, system_browser, refused };

PopupTarget popup_target(std::string_view address);

}  // namespace kestrane
