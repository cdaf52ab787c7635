#include "lib/app_invoke_handler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>

namespace kestrane {
namespace {

struct NameCase {
    std::string name;
    AppCommand expected;
};

class NameMatching : public testing::TestWithParam<NameCase> {};

TEST_P(NameMatching, MatchesExactBytesOnly) {
    EXPECT_EQ(match_app_command(GetParam().name), GetParam().expected) << GetParam().name;
}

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

platform::Answer wait(Outcome& outcome) {
    EXPECT_EQ(outcome.answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    return outcome.answer.get();
}

TEST(AppInvokeHandler, LeavesUnknownNamesToTheShellWithoutAnswering) {
    for (const char* name : {"pos_printer_sendx", "POS_PRINTER_SEND", "pos_printer_identifz", "x"}) {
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

TEST_P(Calls, AreAnsweredByTheirTask) {
    auto outcome = invoke(GetParam().name, GetParam().arguments);
    ASSERT_TRUE(outcome.handled);
    const auto answer = wait(outcome);
    EXPECT_EQ(answer.kind, platform::Answer::Kind::error);
    EXPECT_EQ(answer.text, GetParam().message);
}

const std::string printers_later = "Network printers are not available in this version yet.";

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
        CallCase{"pos_printer_send", R"({"host":"192.168.1.50","port":9100,"data":[]})", printers_later},
        CallCase{"pos_printer_identify", R"({"host":"192.168.1.50","port":9100})", printers_later},
        CallCase{"pos_printer_discover", "{}", printers_later},
        CallCase{"pos_open_till_window", "{}",
                 "The till window is not available in this version yet."}));

TEST(AppInvokeHandler, RunsCallsAsIndependentTasks) {
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 32; ++i) {
        outcomes.push_back(invoke("pos_printer_discover", "{}"));
    }
    for (auto& outcome : outcomes) {
        ASSERT_TRUE(outcome.handled);
        EXPECT_EQ(wait(outcome).text, printers_later);
    }
}

}  // namespace
}  // namespace kestrane
