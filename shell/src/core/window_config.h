// How one window of the shell looks and behaves: a plain record, written by
// the configuration and the features that open windows, read by the platform
// that builds them.
#pragma once

#include <optional>
#include <string>

namespace kestrane {

struct WindowConfig {
    std::string label;
    bool create = true;
    std::string url;  // application page, served by the asset protocol
    std::string title;
    int width = 800;
    int height = 600;
    std::optional<int> min_width;
    std::optional<int> min_height;
    std::optional<int> max_width;
    std::optional<int> max_height;
    bool center = false;
    bool resizable = true;
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool decorations = true;
    bool shadow = true;
    bool visible = true;
    bool focus = true;
    bool fullscreen = false;
    bool maximized = false;
    bool always_on_top = false;
    bool transparent = false;
    bool incognito = false;
    bool drag_drop = true;
};

}  // namespace kestrane
