/*
 * Runs the four native commands as coroutines that each produce one answer, while a shared wrapper
 * starts the task, turns exceptions into error answers and responds. The printer commands that
 * take arguments read and check them first, then move the network work to the blocking pool.
 * Opening the till window goes to the main thread instead. Expected failures travel as results and
 * end the coroutine early with their message.
 */
#include "lib/pos_commands.h"

#include <exception>
#include <memory>
#include <utility>

#include "lib/command_args.h"
#include "platform/tasks.h"
#include "platform/windows.h"
#include "printers/address_rules.h"
#include "printers/discovery.h"
#include "printers/printer_connection.h"
#include "printers/printer_identity.h"
#include "printers/printer_json.h"
#include "till_window/till_window.h"

namespace kestrane {
namespace {

using Body = asio::awaitable<platform::Answer> (*)(const platform::CommandCall&);

// Every call is its own task; a blocking job that fails as a whole (it threw)
// is answered with the text it failed with.
void spawn(platform::CommandCall call, Body body) {
    // The body takes the call by reference and may suspend, so the call lives on the heap, held by
    // the task, and not in this function's frame, which is gone once the task is started.
    auto shared = std::make_shared<platform::CommandCall>(std::move(call));
    platform::spawn_task([shared, body]() -> asio::awaitable<void> {
        platform::Answer answer;
        try {
            answer = co_await body(*shared);
        } catch (const std::exception& error) {
            answer = platform::Answer::error(error.what());
        } catch (...) {
            answer = platform::Answer::error("the job failed");
        }
        // Both handlers above only fill in the answer, so success, refusal and exception all meet
        // here and the call is answered in one place.
        shared->respond(std::move(answer));
    });
}

// Arguments are read in the order host, port, data, and the first bad one ends the command, so a
// call with several mistakes reports only the first.
asio::awaitable<platform::Answer> printer_send(const platform::CommandCall& call) {
    const CommandArgs args(call.name, call.arguments_json);
    auto host = args.text("host");
    if (!host) {
        co_return platform::Answer::error(host.error().message);
    }
    auto port = args.port("port");
    if (!port) {
        co_return platform::Answer::error(port.error().message);
    }
    auto data = args.bytes("data");
    if (!data) {
        co_return platform::Answer::error(data.error().message);
    }
    // The address is checked together with the port before a job is queued, so a refused address
    // never takes up a pool thread or opens a connection. The job uses the checked address, not
    // the host text from the page.
    const auto address = printers::check_printer_address(host.value(), port.value());
    if (!address) {
        co_return platform::Answer::error(address.error().message);
    }
    // The job owns everything it needs, as it runs on another thread. It is mutable because it
    // moves the bytes on to the printer code, which also means it can send them only once.
    auto job = [address = address.value(), port = port.value(), bytes = std::move(data).value()]() mutable {
        return printers::send_to_printer(address, port, std::move(bytes));
    };
    auto sent = co_await platform::run_blocking(std::move(job));
    if (!sent) {
        co_return platform::Answer::error(sent.error().message);
    }
    co_return platform::Answer::null();
}

asio::awaitable<platform::Answer> printer_identify(const platform::CommandCall& call) {
    const CommandArgs args(call.name, call.arguments_json);
    auto host = args.text("host");
    if (!host) {
        co_return platform::Answer::error(host.error().message);
    }
    auto port = args.port("port");
    if (!port) {
        co_return platform::Answer::error(port.error().message);
    }
    const auto address = printers::check_printer_address(host.value(), port.value());
    if (!address) {
        co_return platform::Answer::error(address.error().message);
    }
    auto job = [address = address.value(), port = port.value()] {
        return printers::identify_printer(address, port);
    };
    // The coroutine is suspended while a pool thread talks to the printer, so the wait does not
    // block the thread that runs tasks.
    auto identity = co_await platform::run_blocking(std::move(job));
    if (!identity) {
        co_return platform::Answer::error(identity.error().message);
    }
    co_return platform::Answer::json(printers::to_json(identity.value()).dump());
}

asio::awaitable<platform::Answer> printer_discover(const platform::CommandCall& /*call*/) {
    auto job = [] { return printers::discover_printers(); };
    auto found = co_await platform::run_blocking(std::move(job));
    if (!found) {
        co_return platform::Answer::error(found.error().message);
    }
    co_return platform::Answer::json(printers::to_json(found.value()).dump());
}

// The whole look-up-then-open runs in one step on the main thread, so calls
// that race are served one after the other and never build two windows.
asio::awaitable<platform::Answer> open_till(const platform::CommandCall& /*call*/) {
    // The host pointer is looked up inside the step, so it is both fetched and used on the main
    // thread. A null host becomes an ordinary error answer.
    auto work = []() -> Result<void> {
        platform::WindowHost* windows = platform::window_host();
        if (windows == nullptr) {
            return Error{"The till window did not open: the shell has no windows"};
        }
        return open_till_window(*windows);
    };
    auto opened = co_await platform::on_main_thread(std::move(work));
    if (!opened) {
        co_return platform::Answer::error(opened.error().message);
    }
    co_return platform::Answer::null();
}

}  // namespace

void spawn_pos_printer_send(platform::CommandCall call) { spawn(std::move(call), printer_send); }

void spawn_pos_printer_discover(platform::CommandCall call) { spawn(std::move(call), printer_discover); }

void spawn_pos_printer_identify(platform::CommandCall call) { spawn(std::move(call), printer_identify); }

void spawn_pos_open_till_window(platform::CommandCall call) { spawn(std::move(call), open_till); }

}  // namespace kestrane
