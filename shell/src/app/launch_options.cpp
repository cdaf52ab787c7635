/*
 * Turns the command line into one LaunchOptions value and keeps it for the process. Parsing
 * returns a fresh object, the setter moves it into a function-local static, and readers get a
 * const reference to that static, so the setter must run before anything needs the parsed values.
 * Without KESTRANE_TEST_BUILD the options keep their defaults and the program arguments are copied
 * unchanged.
 */
#include "app/launch_options.h"

#include <cstdio>
#include <string_view>

namespace kestrane {
namespace {

// The static is built on the first call, so a read before set_launch_options sees the defaults.
LaunchOptions& stored_options() {
    static LaunchOptions options;
    return options;
}

#ifdef KESTRANE_TEST_BUILD
bool is_test_switch(std::string_view arg) {
    return arg == "--automation" || arg == "--trace-startup" || arg == "--exit-when-loaded" ||
           arg == "--close-after-load" || arg.starts_with("--fail-at=") ||
           arg.starts_with("--bridge-key=");
}
#endif

}  // namespace

LaunchOptions read_launch_options([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
    LaunchOptions options;
#ifdef KESTRANE_TEST_BUILD
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--automation") {
            options.shell.automation = true;
        } else if (arg == "--trace-startup") {
            options.trace_startup = true;
        } else if (arg == "--exit-when-loaded") {
            options.shell.report_main_loaded = true;
        } else if (arg == "--close-after-load") {
            options.shell.close_main_after_load = true;
        } else if (arg == "--fail-at=context-thread") {
            options.fault = InjectedFault::context_thread;
        } else if (arg == "--fail-at=context-build") {
            options.fault = InjectedFault::context_build;
        } else if (arg == "--fail-at=shell") {
            options.fault = InjectedFault::shell;
        } else if (arg == "--fail-at=setup") {
            options.fault = InjectedFault::setup;
        } else if (arg.starts_with("--updater-endpoint=")) {
            // Cuts at the first equals sign, so the value may hold more of them:
            // "--updater-endpoint=a=b" stores "a=b".
            options.updater.endpoint = std::string(arg.substr(arg.find('=') + 1));
        } else if (arg.starts_with("--updater-pubkey=")) {
            options.updater.pubkey = std::string(arg.substr(arg.find('=') + 1));
        } else if (arg.starts_with("--updater-ca-file=")) {
            options.updater.extra_ca_file = std::string(arg.substr(arg.find('=') + 1));
        } else if (arg.starts_with("--bridge-key=")) {
            options.bridge_key = std::string(arg.substr(arg.find('=') + 1));
        } else if (arg == "--update-at-start") {
            options.updater.update_at_start = true;
        }
    }
    if (options.trace_startup) {
        options.shell.trace = [](std::string_view step) {
            // A string_view need not end in a zero byte, hence the explicit length.
            std::printf("startup: %.*s\n", static_cast<int>(step.size()), step.data());
            std::fflush(stdout);
        };
    }
#endif
    return options;
}

std::vector<std::string> program_arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
#ifdef KESTRANE_TEST_BUILD
        if (i > 0 && is_test_switch(argv[i])) {
            continue;
        }
#endif
        arguments.emplace_back(argv[i]);
    }
    return arguments;
}

const LaunchOptions& launch_options() {
    return stored_options();
}

// Takes no lock and changes the object behind references already handed out, so no other thread
// may be reading it.
void set_launch_options(LaunchOptions options) {
    stored_options() = std::move(options);
}

}  // namespace kestrane
