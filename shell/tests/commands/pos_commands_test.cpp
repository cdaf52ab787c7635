/*
 * Sends named commands with JSON arguments through a command bridge and checks the text of the
 * answers. A call yields a future: refusals of names, arguments, ports and addresses arrive while
 * the test merely waits, whereas the till window calls need the test to run the main loop until
 * the futures are ready. Those tests install a counting window host in a global slot for the
 * length of the calls and take it out again before it goes out of scope.
 */
#include "commands/pos/pos_commands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commands/bridge_harness.h"
#include "platform/window_host.h"
#include "support/case_name.h"
#include "support/main_loop.h"

namespace kestrane::testing_support {
namespace {

// The application's commands match their names exactly, byte for byte; a
// near miss is not found.
TEST(PosCommandNames, MatchExactBytesOnly) {
    BridgeHarness harness;
    for (const std::string name :
         {"pos_printer_sendx", "pos_printer_send ", "POS_PRINTER_SEND", "pos_printer_sen",
          "pos_printer_identifz", "pos_printer_discovex", "x"}) {
        const auto answer = harness.call(name, "{}").get();
        EXPECT_EQ(answer.text, "Command " + name + " not found");
    }
    for (const char* name : {"pos_printer_send", "pos_printer_discover", "pos_printer_identify",
                             "pos_open_till_window"}) {
        const auto* entry = harness.bridge.registry().find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->access, commands::Access::app_page) << name;
    }
}

// Runs one call through the bridge; the harness lives as long as the answer may come.
struct Outcome {
    // Held by pointer, so the harness keeps its address when an Outcome is moved into a vector.
    // Being declared first, it is destroyed after the future.
    std::shared_ptr<BridgeHarness> harness = std::make_shared<BridgeHarness>();
    std::future<Answer> answer;
};

Outcome invoke(const std::string& name, const std::string& arguments) {
    Outcome outcome;
    outcome.answer = outcome.harness->call(name, arguments);
    return outcome;
}

// Takes the answer out of the future, so call it once per Outcome. A call still open after 5 s is
// recorded as a failure and given an error answer, which lets the caller carry on instead of
// blocking for good.
Answer wait(Outcome& outcome) {
    if (outcome.answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "no answer within 5 s";
        return Answer::error("no answer");
    }
    return outcome.answer.get();
}

struct CallCase {
    std::string name;
    std::string arguments;
    std::string message;
};

class Calls : public testing::TestWithParam<CallCase> {};

TEST_P(Calls, AreAnsweredByTheirTask) {
    auto outcome = invoke(GetParam().name, GetParam().arguments);
    const auto answer = wait(outcome);
    EXPECT_EQ(answer.kind, Answer::Kind::error);
    EXPECT_EQ(answer.text, GetParam().message);
}

// Calls that the address rules refuse before any socket is opened: none of
// them touches a network.
const std::string not_a_printer_port = "Port 9110 is not a printer port (9100\u20139109).";

INSTANTIATE_TEST_SUITE_P(
    Arguments, Calls,
    testing::Values(
        CallCase{
            "pos_printer_send", R"({"host":"192.168.1.50","port":70000,"data":[]})",
            "invalid args `port` for command `pos_printer_send`: expected an integer from 0 to "
            "65535, found 70000"},
        CallCase{
            "pos_printer_send", R"({"host":"192.168.1.50","port":9100,"data":[27,256]})",
            "invalid args `data` for command `pos_printer_send`: expected an integer from 0 to "
            "255 at index 1, found 256"},
        CallCase{"pos_printer_identify", R"({"port":9100})",
                 "invalid args `host` for command `pos_printer_identify`: missing key `host`"},
        CallCase{"pos_printer_send", R"({"host":"192.168.1.50","port":9110,"data":[]})",
                 not_a_printer_port},
        CallCase{"pos_printer_send", R"({"host":"192.168.1.50","port":9099,"data":[1]})",
                 "Port 9099 is not a printer port (9100\u20139109)."},
        CallCase{"pos_printer_send", R"({"host":" printer.local ","port":9100,"data":[]})",
                 "\" printer.local \" is not a printer address on this network."},
        CallCase{"pos_printer_send", R"({"host":"8.8.4.4","port":9100,"data":[27,64]})",
                 "8.8.4.4 is not on the shop's own network."},
        CallCase{"pos_printer_identify", R"({"host":"192.168.1.50","port":9110})",
                 not_a_printer_port},
        CallCase{"pos_printer_identify", R"({"host":"192.168.01.50","port":9100})",
                 "\"192.168.01.50\" is not a printer address on this network."},
        CallCase{"pos_printer_identify", R"({"host":"127.0.0.1","port":9100})",
                 "127.0.0.1 is not on the shop's own network."}),
    [](const testing::TestParamInfo<CallCase>& info) {
        return case_name(info.index, info.param.name);
    });

// All 32 calls are started before the first is awaited, each on a harness of its own, and every
// one must get its own full answer.
TEST(PosCommands, RunsCallsAsIndependentTasks) {
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 32; ++i) {
        outcomes.push_back(
            invoke("pos_printer_send", R"({"host":"192.168.1.50","port":9110,"data":[]})"));
    }
    for (auto& outcome : outcomes) {
        EXPECT_EQ(wait(outcome).text, not_a_printer_port);
    }
}

// A window host that counts what it is asked; it runs on the test's own
// main loop, as the shell's would on the main thread.
class CountingHost final : public platform::WindowHost {
  public:
    int built = 0;
    int focused = 0;
    bool fail_build = false;

    // Turns true for the till label once a build has succeeded, which lets a later call find the
    // window and focus it rather than build another.
    [[nodiscard]] bool has_window(std::string_view label) const override {
        return built > 0 && label == "till";
    }
    Result<void> unminimize_window(std::string_view /*label*/) override { return success(); }
    Result<void> focus_window(std::string_view /*label*/) override {
        ++focused;
        return success();
    }
    Result<void> build_window(const WindowConfig& /*config*/) override {
        // Returns before the count, so after a failed build has_window still says no.
        if (fail_build) {
            return Error{"no display"};
        }
        ++built;
        return success();
    }
};

// Runs the test's main loop until every outcome has its answer.
std::vector<Answer> answers_on_main_loop(std::vector<Outcome>& outcomes) {
    // The window work is done on this thread's loop, so blocking in wait straight away would hold
    // up the very calls it waits for. The zero-second wait_for only looks at a future and takes
    // nothing from it.
    run_main_loop_until([&outcomes] {
        return std::all_of(outcomes.begin(), outcomes.end(), [](const Outcome& outcome) {
            return outcome.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    });
    std::vector<Answer> answers;
    for (auto& outcome : outcomes) {
        answers.push_back(wait(outcome));
    }
    return answers;
}

TEST(PosCommands, RacingTillWindowCallsBuildOneWindowAndFocusItForTheRest) {
    CountingHost host;
    platform::set_window_host(&host);
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 8; ++i) {
        outcomes.push_back(invoke("pos_open_till_window", "{}"));
    }
    const auto answers = answers_on_main_loop(outcomes);
    // The slot was given the address of a local object, so it is cleared once the answers are in
    // and before host is destroyed.
    platform::set_window_host(nullptr);
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.kind, Answer::Kind::value);
        EXPECT_EQ(answer.text, "null");
    }
    EXPECT_EQ(host.built, 1);
    // Eight calls make one build and seven focuses, 1 + 7 = 8: a call that finds the window
    // present must not build a second.
    EXPECT_EQ(host.focused, 7);
}

TEST(PosCommands, TillWindowThatCannotBeBuiltAnswersWhy) {
    CountingHost host;
    host.fail_build = true;
    platform::set_window_host(&host);
    std::vector<Outcome> outcomes;
    outcomes.push_back(invoke("pos_open_till_window", "{}"));
    const auto answers = answers_on_main_loop(outcomes);
    platform::set_window_host(nullptr);
    EXPECT_EQ(answers.front().kind, Answer::Kind::error);
    EXPECT_EQ(answers.front().text, "The till window did not open: no display");
}

}  // namespace
}  // namespace kestrane::testing_support
