/*
 * Runs clean_printer_id_reply over a table of raw replies and compares the text left after
 * cleaning, with each row reported as a test of its own.
 */
#include "printers/printer_identity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrane::printers {
namespace {

struct ReplyCase {
    std::string name;
    std::vector<std::uint8_t> reply;  // as read, without the closing NUL
    // Empty when cleaning leaves no text at all, as opposed to an empty string.
    std::optional<std::string> expected;
};

// A literal passed here ends at its first NUL; rows with control or high bytes are mostly spelled
// out as byte lists.
std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class CleanPrinterIdReply : public testing::TestWithParam<ReplyCase> {};

TEST_P(CleanPrinterIdReply, KeepsPrintableText) {
    EXPECT_EQ(clean_printer_id_reply(GetParam().reply), GetParam().expected);
}

// For example, "_  KP 80  " loses one underscore and its outer blanks but keeps the inner one,
// giving "KP 80". Row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Replies, CleanPrinterIdReply,
    testing::Values(ReplyCase{"LeadingUnderscoreDropped", bytes("_Kestrel Print"), "Kestrel Print"},
                    ReplyCase{"OnlyOneUnderscoreDropped", bytes("__KP-80"), "_KP-80"},
                    ReplyCase{"OtherFirstByteKept", bytes("KP-80 II"), "KP-80 II"},
                    ReplyCase{"UnderscoreLaterKept", bytes("KP_80"), "KP_80"},
                    ReplyCase{"SpacesTrimmed", bytes("_  KP 80  "), "KP 80"},
                    ReplyCase{"ControlAndHighBytesRemoved",
                              {'_', 0x01, 'K', 0x1B, 'P', 0x7F, 0x80, 0xFF, '8', 0xC3, 0xA9, '0'},
                              "KP80"},
                    ReplyCase{"OnlyControlSpacesAndHighBytes",
                              {0x01, 0x20, 0x1F, 0x80, 0xFE, 0x20},
                              std::nullopt},
                    ReplyCase{"OnlyUnderscore", bytes("_"), std::nullopt},
                    ReplyCase{"Empty", {}, std::nullopt},
                    ReplyCase{"TabsAreControlBytes", bytes("\tKP\t"), "KP"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kestrane::printers
