// Command-line switches of the test build. The application build knows none
// of them and reads nothing from the environment of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"

namespace kestrane {

// Where a test build may make start-up fail on purpose, to show how each
// failure ends the process.
enum class InjectedFault { none, context_thread, context_build, shell, setup };

// Where a test build points the updater instead of the built-in endpoint and
// key, and whether it runs one update at start without a page asking.
struct UpdaterOverrides {
    std::string endpoint;
    std::string pubkey;
    std::string extra_ca_file;
    bool update_at_start = false;
};

struct LaunchOptions {
    platform::ShellOptions shell;
    InjectedFault fault = InjectedFault::none;
    bool trace_startup = false;
    UpdaterOverrides updater;
    std::string
        bridge_key;  // the page bridge's key instead of a random one, so a test can plant it
};

LaunchOptions read_launch_options(int argc, char** argv);

// The process arguments as the program's pieces see them, the program path
// first. The test build leaves out its own switches.
std::vector<std::string> program_arguments(int argc, char** argv);

// The options of this process, read once by main_entry before any thread starts.
const LaunchOptions& launch_options();
void set_launch_options(LaunchOptions options);

}  // namespace kestrane
