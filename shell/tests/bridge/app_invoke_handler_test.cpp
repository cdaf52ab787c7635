/*
 * Tests the handler that takes the application's own commands from the page. Names are matched
 * first; an unknown one must be left unanswered for the shell, while a known one is answered later
 * through the call's respond callback, which these tests turn into a future. Argument and address
 * errors arrive without the main loop being run. The till window commands need it, so their tests
 * install a counting window host and poll the loop themselves until the answers are there.
 */
#include "lib/app_invoke_handler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include "platform/windows.h"

namespace kestrane {
namespace platform {
asio::io_context& test_main_loop();  // the test's "main thread" (tasks_test.cpp)
}  // namespace platform

namespace {

struct NameCase {
    std::string name;
    AppCommand expected;
};

class NameMatching : public testing::TestWithParam<NameCase> {};

TEST_P(NameMatching, MatchesExactBytesOnly) {
    EXPECT_EQ(match_app_command(GetParam().name), GetParam().expected) << GetParam().name;
}

// Three of the real names are 20 bytes long, so length alone cannot tell them apart, and the near
// miss ending in "z" has that length too. The case with \0 passes its length of 17 explicitly;
// built from the bare literal, the string would end at the NUL and equal the real 16-byte name.
INSTANTIATE_TEST_SUITE_P(
    Names, NameMatching,
    testing::Values(NameCase{"pos_printer_send", AppCommand::pos_printer_send},
                    NameCase{"pos_printer_discover", AppCommand::pos_printer_discover},
                    NameCase{"pos_printer_identify", AppCommand::pos_printer_identify},
                    NameCase{"pos_open_till_window", AppCommand::pos_open_till_window},
                    NameCase{"pos_printer_sendx", AppCommand::none},        // 17 bytes
                    NameCase{"pos_printer_send ", AppCommand::none},        // 17 bytes, a blank
                    NameCase{"POS_PRINTER_SEND", AppCommand::none},         // capitals
                    NameCase{"pos_printer_sen", AppCommand::none},          // last letter missing
                    NameCase{"pos_printer_identifz", AppCommand::none},     // 20-byte near miss
                    NameCase{"pos_printer_discovex", AppCommand::none},
                    NameCase{std::string("pos_printer_send\0", 17), AppCommand::none},
                    NameCase{"", AppCommand::none},
                    NameCase{"window.minimize", AppCommand::none}));

// Runs one call through the handler and waits for its answer.
struct Outcome {
    bool handled = false;
    std::future<platform::Answer> answer;
};

// The promise is shared with the callback because the answer may come after this function has
// returned. If the handler refuses the call, the callback goes away unused and the future holds a
// broken-promise error, so tests check `handled` before they wait.
Outcome invoke(std::string name, std::string arguments) {
    auto promise = std::make_shared<std::promise<platform::Answer>>();
    Outcome outcome;
    outcome.answer = promise->get_future();
    platform::CommandCall call{.name = std::move(name),
                               .arguments_json = std::move(arguments),
                               .window_label = "main",
                               .bytes = {},
                               .respond = [promise](platform::Answer answer) {
                                   promise->set_value(std::move(answer));
                               }};
    outcome.handled = app_invoke_handler(std::move(call));
    return outcome;
}

// The time limit turns a lost answer into a failure instead of a hanging test run. get() empties
// the future, so an outcome can be waited for only once.
platform::Answer wait(Outcome& outcome) {
    if (outcome.answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "no answer within 5 s";
        return platform::Answer::error("no answer");
    }
    return outcome.answer.get();
}

TEST(AppInvokeHandler, LeavesUnknownNamesToTheShellWithoutAnswering) {
    for (const char* name : {"pos_printer_sendx", "POS_PRINTER_SEND", "pos_printer_identifz", "x"}) {
        // Atomic, because an answer given by mistake could come from another thread.
        std::atomic<int> answers = 0;
        platform::CommandCall call{.name = name,
                                   .arguments_json = "{}",
                                   .window_label = "main",
                                   .bytes = {},
                                   .respond = [&answers](const platform::Answer&) { ++answers; }};
        EXPECT_FALSE(app_invoke_handler(std::move(call))) << name;
        EXPECT_EQ(answers, 0) << name;
    }
}

struct CallCase {
    std::string name;
    std::string arguments;
    std::string message;
};

class Calls : public testing::TestWithParam<CallCase> {};

// Nothing polls the main loop here, so a command that needed it for these errors would run into
// the time limit.
TEST_P(Calls, AreAnsweredByTheirTask) {
    auto outcome = invoke(GetParam().name, GetParam().arguments);
    ASSERT_TRUE(outcome.handled);
    const auto answer = wait(outcome);
    EXPECT_EQ(answer.kind, platform::Answer::Kind::error);
    EXPECT_EQ(answer.text, GetParam().message);
}

// Calls that the address rules refuse before any socket is opened: none of
// them touches a network.
const std::string not_a_printer_port = "Port 9110 is not a printer port (9100\u20139109).";

// The cases sit just outside each limit: 256 is one above a byte, and 9099 and 9110 enclose the
// printer ports. Port 70000 does not fit 16 bits and fails as an argument, before the printer port
// rule is reached. Host names are not trimmed, and "01" is refused as an address part rather than
// read as 1. A well-formed public address and the loopback address get the other message, that
// they are not on the shop's network.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Calls,
    testing::Values(
        CallCase{"pos_printer_send", R"({"host":"192.168.1.50","port":70000,"data":[]})",
                 "invalid args `port` for command `pos_printer_send`: expected an integer from 0 to "
                 "65535, found 70000"},
        CallCase{"pos_printer_send", R"({"host":"192.168.1.50","port":9100,"data":[27,256]})",
                 "invalid args `data` for command `pos_printer_send`: expected an integer from 0 to "
                 "255 at index 1, found 256"},
        CallCase{"pos_printer_identify", R"({"port":9100})",
                 "invalid args `host` for command `pos_printer_identify`: missing key `host`"},
        CallCase{"pos_printer_send", R"({"host":"192.168.1.50","port":9110,"data":[]})", not_a_printer_port},
        CallCase{"pos_printer_send", R"({"host":"192.168.1.50","port":9099,"data":[1]})",
                 "Port 9099 is not a printer port (9100\u20139109)."},
        CallCase{"pos_printer_send", R"({"host":" printer.local ","port":9100,"data":[]})",
                 "\" printer.local \" is not a printer address on this network."},
        CallCase{"pos_printer_send", R"({"host":"8.8.4.4","port":9100,"data":[27,64]})",
                 "8.8.4.4 is not on the shop's own network."},
        CallCase{"pos_printer_identify", R"({"host":"192.168.1.50","port":9110})", not_a_printer_port},
        CallCase{"pos_printer_identify", R"({"host":"192.168.01.50","port":9100})",
                 "\"192.168.01.50\" is not a printer address on this network."},
        CallCase{"pos_printer_identify", R"({"host":"127.0.0.1","port":9100})",
                 "127.0.0.1 is not on the shop's own network."}));

// All 32 calls are started before the first is waited for, so each must keep its own state and
// answer its own callback. The refused port keeps them off the network.
TEST(AppInvokeHandler, RunsCallsAsIndependentTasks) {
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 32; ++i) {
        outcomes.push_back(invoke("pos_printer_send", R"({"host":"192.168.1.50","port":9110,"data":[]})"));
    }
    for (auto& outcome : outcomes) {
        ASSERT_TRUE(outcome.handled);
        EXPECT_EQ(wait(outcome).text, not_a_printer_port);
    }
}

// A window host that counts what it is asked; it runs on the test's own
// main loop, as the shell's would on the main thread.
class CountingHost final : public platform::WindowHost {
public:
    // Plain integers are enough, because the host is called on the thread that polls the loop,
    // which is also the one that reads them.
    int built = 0;
    int focused = 0;
    bool fail_build = false;

    // Turns true for "till" after the first build, which is how later calls learn that they should
    // focus instead of build.
    [[nodiscard]] bool has_window(std::string_view label) const override { return built > 0 && label == "till"; }
    Result<void> unminimize_window(std::string_view /*label*/) override { return success(); }
    Result<void> focus_window(std::string_view /*label*/) override {
        ++focused;
        return success();
    }
    Result<void> build_window(const context::WindowConfig& /*config*/) override {
        // Fails before counting, so has_window() goes on reporting that there is no window.
        if (fail_build) {
            return Error{"no display"};
        }
        ++built;
        return success();
    }
};

// Runs the test's main loop until every outcome has its answer.
std::vector<platform::Answer> answers_on_main_loop(std::vector<Outcome>& outcomes) {
    auto& loop = platform::test_main_loop();
    // A loop that ran out of work in an earlier test stays stopped, and poll() would return
    // without running anything until it is restarted.
    loop.restart();
    // Without work the loop counts as finished: a poll before the tasks have
    // posted anything would stop it, and what they post later would never run.
    auto guard = asio::make_work_guard(loop);
    std::vector<platform::Answer> answers;
    // One deadline serves all outcomes together. Once it has passed, the loop is no longer polled
    // and wait() below reports each answer that is still missing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (auto& outcome : outcomes) {
        // The wait of 1 ms gives the tasks time to post their work and keeps this from spinning;
        // the poll then runs that work on this thread.
        while (outcome.answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
               std::chrono::steady_clock::now() < deadline) {
            loop.poll();
        }
        answers.push_back(wait(outcome));
    }
    return answers;
}

// The loop is not polled until all eight calls have been made, so their main-loop work competes.
// The first to run builds the window and the other seven focus it, 1 + 7 = 8. If looking for the
// window and building it could be interleaved between calls, more than one would be built.
TEST(AppInvokeHandler, RacingTillWindowCallsBuildOneWindowAndFocusItForTheRest) {
    CountingHost host;
    platform::set_window_host(&host);
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 8; ++i) {
        outcomes.push_back(invoke("pos_open_till_window", "{}"));
    }
    const auto answers = answers_on_main_loop(outcomes);
    // The host is a local object, so the pointer is cleared before it goes out of scope, and only
    // after all answers are in.
    platform::set_window_host(nullptr);
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.kind, platform::Answer::Kind::value);
        EXPECT_EQ(answer.text, "null");
    }
    EXPECT_EQ(host.built, 1);
    EXPECT_EQ(host.focused, 7);
}

// The host's own error, "no display", must reach the page behind the command's explanation, as an
// error and not as a null value.
TEST(AppInvokeHandler, TillWindowThatCannotBeBuiltAnswersWhy) {
    CountingHost host;
    host.fail_build = true;
    platform::set_window_host(&host);
    std::vector<Outcome> outcomes;
    outcomes.push_back(invoke("pos_open_till_window", "{}"));
    const auto answers = answers_on_main_loop(outcomes);
    platform::set_window_host(nullptr);
    EXPECT_EQ(answers.front().kind, platform::Answer::Kind::error);
    EXPECT_EQ(answers.front().text, "The till window did not open: no display");
}

}  // namespace
}  // namespace kestrane
