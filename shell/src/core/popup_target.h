// Where an address a page asks to open in a new window goes: a window of the
// shell's own for the app's own origin, or nowhere. Other addresses leave the
// app only through the opener command, which checks the window's grants.
#pragma once

#include <string_view>

namespace kestrane {

enum class PopupTarget { own_window, refused };

PopupTarget popup_target(std::string_view address);

}  // namespace kestrane
