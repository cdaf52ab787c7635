#include "core/popup_target.h"

#include <gtest/gtest.h>

#include <string>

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
                    Case{"app://localhost:8080/pos/display", PopupTarget::refused},
                    Case{"app://user@localhost/pos/display", PopupTarget::refused},
                    Case{"app://elsewhere/pos/display", PopupTarget::refused},
                    Case{"https://www.example.com/help", PopupTarget::refused},
                    Case{"http://127.0.0.1:8801/api/v1/receipt-invoice/x/invoice.pdf",
                         PopupTarget::refused},
                    Case{"file:///etc/passwd", PopupTarget::refused},
                    Case{"javascript:alert(1)", PopupTarget::refused},
                    Case{"about:blank", PopupTarget::refused},
                    Case{"data:text/html,hi", PopupTarget::refused}, Case{"", PopupTarget::refused},
                    Case{"https://exa mple.com/", PopupTarget::refused}));

}  // namespace
}  // namespace kestrane
