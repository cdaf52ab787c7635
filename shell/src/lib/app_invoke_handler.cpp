/*
 * Turns a call's name into one of four commands and moves the call into the matching spawner. A
 * true result means the call now belongs to that command's task, which will answer it; false means
 * nothing was started and no answer was given.
 */
#include "lib/app_invoke_handler.h"

#include <cstring>

#include "lib/pos_commands.h"

namespace kestrane {
namespace {

// The array length 21 is 20 characters plus the terminator, which is not compared. The caller must
// already have checked that the name has 20 bytes, since memcmp reads that many whatever the
// view's real length.
bool same_bytes(std::string_view name, const char (&expected)[21]) {
    return std::memcmp(name.data(), expected, 20) == 0;
}

}  // namespace

AppCommand match_app_command(std::string_view name) {
    switch (name.size()) {
        case 16:
            return std::memcmp(name.data(), "pos_printer_send", 16) == 0 ? AppCommand::pos_printer_send
                                                                          : AppCommand::none;
        case 20:
            if (same_bytes(name, "pos_printer_discover")) {
                return AppCommand::pos_printer_discover;
            }
            if (same_bytes(name, "pos_printer_identify")) {
                return AppCommand::pos_printer_identify;
            }
            if (same_bytes(name, "pos_open_till_window")) {
                return AppCommand::pos_open_till_window;
            }
            return AppCommand::none;
        default:
            return AppCommand::none;
    }
}

bool app_invoke_handler(platform::CommandCall call) {
    switch (match_app_command(call.name)) {
        case AppCommand::pos_printer_send:
            spawn_pos_printer_send(std::move(call));
            return true;
        case AppCommand::pos_printer_discover:
            spawn_pos_printer_discover(std::move(call));
            return true;
        case AppCommand::pos_printer_identify:
            spawn_pos_printer_identify(std::move(call));
            return true;
        case AppCommand::pos_open_till_window:
            spawn_pos_open_till_window(std::move(call));
            return true;
        case AppCommand::none:
            break;
    }
    return false;
}

}  // namespace kestrane
