// The shell's windows as the application's commands ask for them: found by
// label, brought forward, or built from a window's settings. Every call runs
// on the main thread, which owns the windows; a task posts its window work
// there and awaits it, so two tasks never see a half-built window.
#pragma once

#include <string_view>

#include "core/result.h"
#include "core/window_config.h"

namespace kestrane::platform {

class WindowHost {
  public:
    WindowHost() = default;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    WindowHost(WindowHost&&) = delete;
    WindowHost& operator=(WindowHost&&) = delete;
    virtual ~WindowHost() = default;

    [[nodiscard]] virtual bool has_window(std::string_view label) const = 0;
    virtual Result<void> unminimize_window(std::string_view label) = 0;
    virtual Result<void> focus_window(std::string_view label) = 0;
    // Builds a new window with the shell's web context, asset scheme and
    // page bridge, and opens its application page.
    virtual Result<void> build_window(const WindowConfig& config) = 0;
};

// The running shell's windows; none before its event loop runs and after it
// has ended. Main thread only.
WindowHost* window_host();
void set_window_host(WindowHost* host);

}  // namespace kestrane::platform
