/*
 * Checks how a deep link is found among the arguments of a program start, turned into an event
 * payload and remembered. The rule tests call deep_link_from_arguments directly, one of them after
 * a trip through the second-start message. The state tests use a DeepLinks object, which takes
 * links only once start() has given it the schemes and an emit callback; an accepted link then
 * replaces the current list and is emitted.
 */
#include "commands/deep_link/deep_links.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/second_start_message.h"

namespace kestrane {
namespace {

const std::vector<std::string> schemes = {"kestrane"};
// Stands first in the argument lists, as the program's own path does at a real start, so a link is
// expected in second place.
const std::string program = "/usr/bin/kestrane";

// `name` becomes part of the test's name, so it must be unique among the rows and keep to letters,
// digits and underscores. An empty `link` means that the arguments hold no acceptable link.
struct RuleCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> link;
};

class DeepLinkRule : public testing::TestWithParam<RuleCase> {};

TEST_P(DeepLinkRule, TakesExactlyOneLinkOfTheConfiguredScheme) {
    const auto& c = GetParam();
    EXPECT_EQ(deep_link_from_arguments(c.arguments, schemes), c.link);
}

// A link is taken when it is the sole argument after the program. The result is the parser's
// writing of it, not the input: capitals in the scheme become small and a blank in the path
// becomes %20, but a blank in the host does not parse. The scheme must match as a whole, so
// kestranex is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DeepLinkRule,
    testing::Values(
        RuleCase{"handoff_link",
                 {program, "kestrane://auth/handoff?id=42"},
                 "kestrane://auth/handoff?id=42"},
        RuleCase{
            "scheme_in_capitals", {program, "KESTRANE://auth/handoff"}, "kestrane://auth/handoff"},
        RuleCase{
            "link_as_the_parser_writes_it", {program, "kestrane://x/a b"}, "kestrane://x/a%20b"},
        RuleCase{"no_arguments", {program}, std::nullopt},
        RuleCase{"nothing_at_all", {}, std::nullopt},
        RuleCase{
            "link_and_another_argument", {program, "kestrane://auth/handoff", "--x"}, std::nullopt},
        RuleCase{"link_after_another_argument",
                 {program, "--x", "kestrane://auth/handoff"},
                 std::nullopt},
        RuleCase{"another_scheme", {program, "https://example.com/"}, std::nullopt},
        RuleCase{"a_longer_scheme", {program, "kestranex://auth/handoff"}, std::nullopt},
        RuleCase{"not_a_url", {program, "auth/handoff"}, std::nullopt},
        RuleCase{"link_that_does_not_parse", {program, "kestrane://a b/"}, std::nullopt}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(DeepLinkRule, ALinkHoldingABarIsSplitOnTheWayAndIgnored) {
    // The message uses the bar to part its arguments, so the one inside the link cuts it in two:
    // two arguments go in and three come out. The link is then no longer the sole argument and is
    // ignored, not taken in a shortened form.
    const std::string text =
        encode_second_start_text("/w", {program, "kestrane://auth/handoff?id=a|b"});
    const SecondStart start =
        decode_second_start_text({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    EXPECT_EQ(start.arguments.size(), 3U);
    EXPECT_EQ(deep_link_from_arguments(start.arguments, schemes), std::nullopt);
}

TEST(DeepLinkPayload, IsAJsonArrayWithTheOneLink) {
    EXPECT_EQ(deep_link_payload("kestrane://auth/handoff?id=1"),
              R"(["kestrane://auth/handoff?id=1"])");
    // The quote and the backslash must be escaped, or the payload would not be valid JSON.
    EXPECT_EQ(deep_link_payload("kestrane:a\"b\\"), R"(["kestrane:a\"b\\"])");
}

class DeepLinksState : public testing::Test {
  protected:
    // Not done in SetUp, so that a test can look at the state before the start. The callback
    // copies both views into strings, since the text behind them need not outlive the call.
    void start() {
        links.start(schemes, [this](std::string_view event, std::string_view payload) {
            emitted.emplace_back(std::string(event), std::string(payload));
        });
    }

    DeepLinks links;
    std::vector<std::pair<std::string, std::string>> emitted;
};

TEST_F(DeepLinksState, BeforeThePluginStartsNothingIsTaken) {
    // The same arguments would be accepted after start(). A link that comes earlier is not put
    // aside either: the list stays empty.
    EXPECT_FALSE(links.handle_arguments({program, "kestrane://auth/handoff"}));
    EXPECT_TRUE(links.current().empty());
}

TEST_F(DeepLinksState, AnAcceptedLinkReplacesTheCurrentListAndIsEmittedOnce) {
    start();
    EXPECT_TRUE(links.handle_arguments({program, "kestrane://auth/handoff?id=1"}));
    EXPECT_TRUE(links.handle_arguments({program, "Kestrane://auth/handoff?id=2"}));
    // One link, not two: the second replaces the first. Both were emitted, each payload holding
    // just its own link, and the capital K is gone from the second.
    EXPECT_EQ(links.current(), std::vector<std::string>{"kestrane://auth/handoff?id=2"});
    ASSERT_EQ(emitted.size(), 2U);
    EXPECT_EQ(emitted[0].first, "deep-link://new-url");
    EXPECT_EQ(emitted[0].second, R"(["kestrane://auth/handoff?id=1"])");
    EXPECT_EQ(emitted[1].second, R"(["kestrane://auth/handoff?id=2"])");
}

TEST_F(DeepLinksState, ARejectedStartKeepsTheCurrentLinkAndEmitsNothing) {
    start();
    ASSERT_TRUE(links.handle_arguments({program, "kestrane://auth/handoff?id=1"}));
    // Two kinds of rejection, no link at all and a link of another scheme. Either one clearing the
    // list would lose a link the page may not have read yet.
    EXPECT_FALSE(links.handle_arguments({program}));
    EXPECT_FALSE(links.handle_arguments({program, "https://example.com/"}));
    EXPECT_EQ(links.current(), std::vector<std::string>{"kestrane://auth/handoff?id=1"});
    EXPECT_EQ(emitted.size(), 1U);
}

TEST_F(DeepLinksState, GetCurrentAnswersNullUntilALinkIsTakenThenTheList) {
    EXPECT_EQ(links.current_json(), "null");
    start();
    ASSERT_FALSE(links.handle_arguments({program, "mailto:office@example.com"}));
    // A rejected link leaves the answer at null; it does not become an empty array.
    EXPECT_EQ(links.current_json(), "null");
    ASSERT_TRUE(links.handle_arguments({program, "kestrane://auth/handoff?id=7"}));
    EXPECT_EQ(links.current_json(), R"(["kestrane://auth/handoff?id=7"])");
}

}  // namespace
}  // namespace kestrane
