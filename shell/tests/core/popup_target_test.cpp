#include "core/popup_target.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"

namespace kestrane {
namespace {

struct Case {
    std::string address;
    PopupTarget expected;
};

class PopupTargetTest : public testing::TestWithParam<Case> {};

TEST_P(PopupTargetTest, SendsEachAddressWhereItBelongs) {
    EXPECT_EQ(popup_target(GetParam().address), GetParam().expected) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PopupTargetTest,
    testing::Values(Case{"app://localhost/pos/display", PopupTarget::own_window},
                    Case{"APP://LOCALHOST/pos/display?x=1#y", PopupTarget::own_window},
                    Case{"app://localhost/pos/display/", PopupTarget::refused},
                    Case{"app://localhost/pos/displayed", PopupTarget::refused},
                    Case{"app://localhost/", PopupTarget::refused},
                    Case{"app://localhost/documents/invoice", PopupTarget::refused},
                    Case{"app://localhost:8080/pos/display", PopupTarget::refused},
                    Case{"app://user@localhost/pos/display", PopupTarget::refused},
                    Case{"app://elsewhere/pos/display", PopupTarget::refused},
                    Case{"https://www.example.com/help", PopupTarget::outside},
                    Case{"http://127.0.0.1:8801/api/v1/receipt-invoice/x/invoice.pdf",
                         PopupTarget::outside},
                    Case{"mailto:office@example.com", PopupTarget::outside},
                    Case{"tel:+491701234567", PopupTarget::outside},
                    Case{"sms:+31612345678", PopupTarget::refused},
                    Case{"blob:app://localhost/0b7e", PopupTarget::refused},
                    Case{"file:///etc/passwd", PopupTarget::refused},
                    Case{"javascript:alert(1)", PopupTarget::refused},
                    Case{"about:blank", PopupTarget::refused},
                    Case{"data:text/html,hi", PopupTarget::refused}, Case{"", PopupTarget::refused},
                    Case{"https://exa mple.com/", PopupTarget::refused}),
    [](const testing::TestParamInfo<Case>& info) {
        return testing_support::case_name(info.index, info.param.address);
    });

struct NavigationCase {
    std::string address;
    Navigation expected;
};

class WindowNavigationTest : public testing::TestWithParam<NavigationCase> {};

TEST_P(WindowNavigationTest, LoadsOnlyTheAppsOwnOrigin) {
    EXPECT_EQ(window_navigation(GetParam().address), GetParam().expected) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WindowNavigationTest,
    testing::Values(NavigationCase{"app://localhost/", Navigation::load},
                    NavigationCase{"app://localhost/documents/invoice?page=2#top",
                                   Navigation::load},
                    NavigationCase{"APP://LOCALHOST/pos/display", Navigation::load},
                    NavigationCase{"app://localhost:1/", Navigation::refused},
                    NavigationCase{"app://evil@localhost/", Navigation::refused},
                    NavigationCase{"app://localhost.evil.example/", Navigation::refused},
                    NavigationCase{"https://evil.example/login", Navigation::outside},
                    NavigationCase{"http://127.0.0.1:8787/api/v1/me", Navigation::outside},
                    NavigationCase{"mailto:office@example.com", Navigation::outside},
                    NavigationCase{"tel:+491701234567", Navigation::outside},
                    NavigationCase{"sms:+31612345678", Navigation::refused},
                    NavigationCase{"file:///etc/passwd", Navigation::refused},
                    NavigationCase{"data:text/html,<script>1</script>", Navigation::refused},
                    NavigationCase{"blob:app://localhost/0b7e", Navigation::refused},
                    NavigationCase{"about:blank", Navigation::refused},
                    NavigationCase{"javascript:alert(1)", Navigation::refused},
                    NavigationCase{"", Navigation::refused}),
    [](const testing::TestParamInfo<NavigationCase>& info) {
        return testing_support::case_name(info.index, info.param.address);
    });

}  // namespace
}  // namespace kestrane
