#include "core/utf8.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

#include <string>

namespace kestrane {
namespace {

struct Utf8DecodeCase {
    std::string text;
    char32_t value;      // of the first code point
    std::size_t length;  // 0: not a valid sequence
};

class DecodeUtf8 : public testing::TestWithParam<Utf8DecodeCase> {};

// The same sequence read forwards from its start and backwards from its end.
TEST_P(DecodeUtf8, ReadsOneSequenceFromEitherEnd) {
    const Utf8DecodeCase& c = GetParam();
    const auto forward = decode_utf8_at(c.text, 0);
    const auto backward = decode_utf8_before(c.text, c.text.size());
    if (c.length == 0) {
        EXPECT_FALSE(forward.has_value());
        EXPECT_FALSE(backward.has_value());
        return;
    }
    ASSERT_TRUE(forward.has_value());
    EXPECT_EQ(forward->value, c.value);
    EXPECT_EQ(forward->length, c.length);
    if (c.length == c.text.size()) {
        ASSERT_TRUE(backward.has_value());
        EXPECT_EQ(backward->value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecodeUtf8,
    testing::Values(Utf8DecodeCase{"A", U'A', 1}, Utf8DecodeCase{"\xC2\xA0", U'\u00A0', 2},
                    Utf8DecodeCase{"\xE3\x80\x80", U'\u3000', 3},
                    Utf8DecodeCase{"\xF0\x9F\x98\x80", U'\U0001F600', 4},
                    Utf8DecodeCase{"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
                    Utf8DecodeCase{"\xE2\x80\x83x", U'\u2003', 3},
                    // Overlong forms, surrogates, values past U+10FFFF, cut and stray bytes.
                    Utf8DecodeCase{"\xC0\xA0", 0, 0}, Utf8DecodeCase{"\xE0\x80\xA0", 0, 0},
                    Utf8DecodeCase{"\xED\xA0\x80", 0, 0}, Utf8DecodeCase{"\xF4\x90\x80\x80", 0, 0},
                    Utf8DecodeCase{"\xE3\x80", 0, 0}, Utf8DecodeCase{"\x80", 0, 0},
                    Utf8DecodeCase{"\xFF", 0, 0}, Utf8DecodeCase{"", 0, 0}),
    [](const testing::TestParamInfo<Utf8DecodeCase>& info) {
        return testing_support::case_name(info.index, info.param.text);
    });

TEST(DecodeUtf8Before, NeedsTheWholeSequenceBeforeTheEnd) {
    // "\x80\x80\x80\x80" has no lead byte within four bytes of the end.
    EXPECT_FALSE(decode_utf8_before("\xE3\x80\x80\x80", 4).has_value());
    EXPECT_FALSE(decode_utf8_before("\x80\x80\x80\x80", 4).has_value());
    const auto last = decode_utf8_before("a\xC2\xA0", 3);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->value, U'\u00A0');
    EXPECT_EQ(last->length, 2U);
}

}  // namespace
}  // namespace kestrane
