/*
 * Connects the pages' commands for printers and the till window to the code that does the work.
 * Each call goes through `spawn`, which runs a coroutine and turns its result, or an exception
 * from it, into an answer. Printer work goes to a blocking job, so that the task waits without
 * holding its thread, and window work goes to the main thread. The two commands that take a host
 * and port have them checked before any job is made.
 */
#include "commands/pos/pos_commands.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/task_runtime.h"
#include "platform/window_host.h"
#include "printers/address_rules.h"
#include "printers/discovery.h"
#include "printers/printer_connection.h"
#include "printers/printer_identity.h"
#include "printers/printer_json.h"
#include "till_window/till_window.h"

namespace kestrane::commands {
namespace {

struct PrinterTarget {
    std::string host;
    std::uint16_t port = 0;
    std::vector<std::uint8_t> data;  // only for a send
};

Result<PrinterTarget> read_target(const CommandArgs& args) {
    auto host = args.text("host");
    if (!host) {
        return host.error();
    }
    auto port = args.port("port");
    if (!port) {
        return port.error();
    }
    return PrinterTarget{std::move(host).value(), port.value(), {}};
}

// Reads the target first, so a bad host or port is reported before the data is looked at.
Result<PrinterTarget> read_send(const CommandArgs& args) {
    auto target = read_target(args);
    if (!target) {
        return target;
    }
    auto data = args.bytes("data");
    if (!data) {
        return data.error();
    }
    target.value().data = std::move(data).value();
    return target;
}

// Every call is its own task; a blocking job that fails as a whole (it threw)
// is answered with the text it failed with. The body reads its arguments
// from the task's own copy: a coroutine argument that is a temporary of the
// co_await expression would be destroyed twice by g++ 12.
template <typename Args>
void spawn(Args args, const Respond& respond, asio::awaitable<Answer> (*body)(const Args&)) {
    // `spawn` returns before the body has finished, and the body holds only a reference to its
    // arguments; the shared copy keeps them alive across every await.
    auto shared = std::make_shared<Args>(std::move(args));
    platform::spawn_task([shared, respond, body]() -> asio::awaitable<void> {
        Answer answer;
        try {
            answer = co_await body(*shared);
        } catch (const std::exception& error) {
            answer = Answer::error(error.what());
        } catch (...) {
            // Catches what does not derive from `std::exception` and so carries no text to pass
            // on.
            answer = Answer::error("the job failed");
        }
        // Outside the try block, so an exception from the answering itself cannot lead to a second
        // answer.
        respond(std::move(answer));
    });
}

// The job gets the address that the check returned, not the page's text, so the printer contacted
// is the one that was checked.
asio::awaitable<Answer> printer_send(const PrinterTarget& target) {
    const auto address = printers::check_printer_address(target.host, target.port);
    if (!address) {
        co_return Answer::error(address.error().message);
    }
    // The bytes are copied because `target` is const and belongs to the task; `mutable` then lets
    // the job move its own copy into the send.
    auto job = [address = address.value(), port = target.port, bytes = target.data]() mutable {
        return printers::send_to_printer(address, port, std::move(bytes));
    };
    auto sent = co_await platform::run_blocking(std::move(job));
    if (!sent) {
        co_return Answer::error(sent.error().message);
    }
    co_return Answer::null();
}

// Takes the same two steps as `printer_send`, the check and then a blocking job, but answers with
// what was learned about the printer as JSON.
asio::awaitable<Answer> printer_identify(const PrinterTarget& target) {
    const auto address = printers::check_printer_address(target.host, target.port);
    if (!address) {
        co_return Answer::error(address.error().message);
    }
    auto job = [address = address.value(), port = target.port] {
        return printers::identify_printer(address, port);
    };
    auto identity = co_await platform::run_blocking(std::move(job));
    if (!identity) {
        co_return Answer::error(identity.error().message);
    }
    co_return Answer::json(printers::to_json(identity.value()));
}

// `spawn` needs an argument to share with the body, so commands without any pass a bool whose
// value is ignored. No address check is needed, as the page names no host.
asio::awaitable<Answer> printer_discover(const bool& /*no_arguments*/) {
    auto job = [] { return printers::discover_printers(); };
    auto found = co_await platform::run_blocking(std::move(job));
    if (!found) {
        co_return Answer::error(found.error().message);
    }
    co_return Answer::json(printers::to_json(found.value()));
}

// The whole look-up-then-open runs in one step on the main thread, so calls
// that race are served one after the other and never build two windows.
asio::awaitable<Answer> open_till(const bool& /*no_arguments*/) {
    auto work = []() -> Result<void> {
        // Looked up when the step runs, not when the call arrives. A shell without windows gives
        // null, which becomes an error answer instead of being dereferenced.
        platform::WindowHost* windows = platform::window_host();
        if (windows == nullptr) {
            return Error{"The till window did not open: the shell has no windows"};
        }
        return open_till_window(*windows);
    };
    auto opened = co_await platform::on_main_thread(std::move(work));
    if (!opened) {
        co_return Answer::error(opened.error().message);
    }
    co_return Answer::null();
}

}  // namespace

// These handlers consult no scope, unlike those that work under a grant. Each one only starts a
// task and returns, so the answer comes later through the copied `respond`.
void add_pos_commands(Registry& registry) {
    (void)registry.add(command<PrinterTarget>("pos_printer_send", Access::app_page, "", read_send,
                                              [](PrinterTarget args, const Call& call) {
                                                  spawn(std::move(args), call.respond,
                                                        printer_send);
                                              }));
    (void)registry.add(
        command<PrinterTarget>("pos_printer_identify", Access::app_page, "", read_target,
                               [](PrinterTarget args, const Call& call) {
                                   spawn(std::move(args), call.respond, printer_identify);
                               }));
    (void)registry.add(command("pos_printer_discover", Access::app_page, "", [](const Call& call) {
        spawn(true, call.respond, printer_discover);
    }));
    (void)registry.add(command("pos_open_till_window", Access::app_page, "",
                               [](const Call& call) { spawn(true, call.respond, open_till); }));
}

}  // namespace kestrane::commands
