/*
 * Exercises open_till_window against a fake window host instead of real windows. The host writes
 * down each request as a line of text and can be given an error for any of the three requests. Its
 * has_window answer comes from till_open, which a successful build sets, so a second call within
 * one test sees the window the first call made. The failure cases preset that state and then
 * compare both the result and the exact order of requests. A separate test pins the window's own
 * settings.
 */
#include "till_window/till_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {
namespace {

// Records what the rule asks of the windows, and fails where told to.
class RecordingHost final : public platform::WindowHost {
  public:
    // Read by has_window and set only by a build that succeeds, so after a failed build the window
    // still counts as absent.
    bool till_open = false;
    // Each of these three holds the error text its request answers with; an empty optional lets
    // the request succeed.
    std::optional<std::string> unminimize_failure;
    std::optional<std::string> focus_failure;
    std::optional<std::string> build_failure;
    // A request is entered before its outcome is decided, so failed ones are listed too. Queries
    // through has_window leave no entry.
    std::vector<std::string> asked;
    std::vector<WindowConfig> built;

    [[nodiscard]] bool has_window(std::string_view label) const override {
        return till_open && label == "till";
    }

    Result<void> unminimize_window(std::string_view label) override {
        asked.push_back("unminimize " + std::string(label));
        return fails(unminimize_failure);
    }

    Result<void> focus_window(std::string_view label) override {
        asked.push_back("focus " + std::string(label));
        return fails(focus_failure);
    }

    Result<void> build_window(const WindowConfig& config) override {
        asked.push_back("build " + config.label);
        // The early return keeps built and till_open as they were, as no window exists after a
        // failed build.
        if (build_failure) {
            return Error{*build_failure};
        }
        built.push_back(config);
        till_open = true;
        return success();
    }

  private:
    // The text becomes the error message unchanged, so "no focus" can be found again word for word
    // in the answer of open_till_window.
    static Result<void> fails(const std::optional<std::string>& failure) {
        if (failure) {
            return Error{*failure};
        }
        return success();
    }
};

TEST(TillWindow, IsBuiltWithItsOwnSettingsAndTheDefaultsForTheRest) {
    const WindowConfig config = till_window_config();
    EXPECT_EQ(config.label, "till");
    EXPECT_EQ(config.url, "pos/till");
    EXPECT_EQ(config.title, "POS");
    EXPECT_EQ(config.width, 1280);
    EXPECT_EQ(config.height, 800);
    EXPECT_EQ(config.min_width, 800);
    EXPECT_EQ(config.min_height, 600);

    // The expected values come from a default-made config rather than from literals, so changing a
    // default does not fail this test, while a till setting that departs from the defaults does.
    const WindowConfig defaults;
    EXPECT_EQ(config.max_width, defaults.max_width);
    EXPECT_EQ(config.max_height, defaults.max_height);
    EXPECT_EQ(config.center, defaults.center);
    EXPECT_EQ(config.resizable, defaults.resizable);
    EXPECT_EQ(config.decorations, defaults.decorations);
    EXPECT_EQ(config.visible, defaults.visible);
    EXPECT_EQ(config.focus, defaults.focus);
    EXPECT_EQ(config.maximized, defaults.maximized);
    EXPECT_EQ(config.fullscreen, defaults.fullscreen);
    EXPECT_EQ(config.always_on_top, defaults.always_on_top);
    EXPECT_EQ(config.incognito, defaults.incognito);
}

TEST(TillWindow, OpensOnceAndThenBringsTheSameWindowForward) {
    RecordingHost host;
    ASSERT_TRUE(open_till_window(host).ok());
    ASSERT_TRUE(open_till_window(host).ok());
    ASSERT_TRUE(open_till_window(host).ok());
    EXPECT_EQ(host.built.size(), 1U);
    // The first call finds no window and builds it. The second and third find it and each add an
    // unminimize and then a focus, which makes five requests and a single build.
    EXPECT_EQ(host.asked, (std::vector<std::string>{"build till", "unminimize till", "focus till",
                                                    "unminimize till", "focus till"}));
}

struct FailureCase {
    const char* what;
    bool till_open;
    std::optional<std::string> unminimize_failure;
    std::optional<std::string> focus_failure;
    std::optional<std::string> build_failure;
    // Compared with the whole message, so extra text around the cause also fails the case.
    std::optional<std::string> answer;  // none: success
    std::vector<std::string> asked;
};

class TillWindowFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(TillWindowFailures, AnswerAsTheRuleSays) {
    const FailureCase& c = GetParam();
    RecordingHost host;
    host.till_open = c.till_open;
    host.unminimize_failure = c.unminimize_failure;
    host.focus_failure = c.focus_failure;
    host.build_failure = c.build_failure;
    const Result<void> opened = open_till_window(host);
    if (c.answer) {
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().message, *c.answer);
    } else {
        EXPECT_TRUE(opened.ok()) << opened.error().message;
    }
    EXPECT_EQ(host.asked, c.asked);
}

// The last case sets a build error although the window is open: falling back to a rebuild would
// add "build till" to the requests and fail the comparison. In the build case the host's text must
// come back behind a fixed opening, whereas a focus error comes back with nothing added.
INSTANTIATE_TEST_SUITE_P(
    Cases, TillWindowFailures,
    testing::Values(FailureCase{"unminimize failure is ignored",
                                true,
                                "cannot deiconify",
                                std::nullopt,
                                std::nullopt,
                                std::nullopt,
                                {"unminimize till", "focus till"}},
                    FailureCase{"focus failure is the answer as is",
                                true,
                                std::nullopt,
                                "The window is gone.",
                                std::nullopt,
                                "The window is gone.",
                                {"unminimize till", "focus till"}},
                    FailureCase{"both fail: the focus text",
                                true,
                                "cannot deiconify",
                                "no focus",
                                std::nullopt,
                                "no focus",
                                {"unminimize till", "focus till"}},
                    FailureCase{"build failure carries its cause",
                                false,
                                std::nullopt,
                                std::nullopt,
                                "the display is gone",
                                "The till window did not open: the display is gone",
                                {"build till"}},
                    FailureCase{"an open window is never rebuilt, even when it cannot be focused",
                                true,
                                std::nullopt,
                                "no focus",
                                "unused",
                                "no focus",
                                {"unminimize till", "focus till"}}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        // The index is used because the what texts hold spaces and punctuation, which GoogleTest
        // does not accept in the names of parameterised tests.
        return "case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace kestrane
