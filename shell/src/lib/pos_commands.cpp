#include "lib/pos_commands.h"

#include <memory>

#include "lib/command_args.h"
#include "platform/tasks.h"

namespace kestrane {
namespace {

// The printers and the till window arrive in a later version; until then each
// command reads its arguments as it will then, and answers plainly.
constexpr const char* printers_not_available = "Network printers are not available in this version yet.";
constexpr const char* till_not_available = "The till window is not available in this version yet.";

using Body = platform::Answer (*)(const platform::CommandCall&);

void spawn(platform::CommandCall call, Body body) {
    auto shared = std::make_shared<platform::CommandCall>(std::move(call));
    platform::spawn_task([shared, body]() -> asio::awaitable<void> {
        platform::Answer answer = body(*shared);
        shared->respond(std::move(answer));
        co_return;
    });
}

platform::Answer printer_send(const platform::CommandCall& call) {
    const CommandArgs args(call.name, call.arguments_json);
    auto host = args.text("host");
    if (!host) {
        return platform::Answer::error(host.error().message);
    }
    auto port = args.port("port");
    if (!port) {
        return platform::Answer::error(port.error().message);
    }
    auto data = args.bytes("data");
    if (!data) {
        return platform::Answer::error(data.error().message);
    }
    return platform::Answer::error(printers_not_available);
}

platform::Answer printer_identify(const platform::CommandCall& call) {
    const CommandArgs args(call.name, call.arguments_json);
    auto host = args.text("host");
    if (!host) {
        return platform::Answer::error(host.error().message);
    }
    auto port = args.port("port");
    if (!port) {
        return platform::Answer::error(port.error().message);
    }
    return platform::Answer::error(printers_not_available);
}

}  // namespace

void spawn_pos_printer_send(platform::CommandCall call) { spawn(std::move(call), printer_send); }

void spawn_pos_printer_discover(platform::CommandCall call) {
    spawn(std::move(call),
          [](const platform::CommandCall&) { return platform::Answer::error(printers_not_available); });
}

void spawn_pos_printer_identify(platform::CommandCall call) {
    spawn(std::move(call), printer_identify);
}

void spawn_pos_open_till_window(platform::CommandCall call) {
    spawn(std::move(call),
          [](const platform::CommandCall&) { return platform::Answer::error(till_not_available); });
}

}  // namespace kestrane
