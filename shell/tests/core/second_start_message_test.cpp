#include "core/second_start_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrane {
namespace {

std::string nul_ended(std::string text) {
    text += '\0';
    return text;
}

std::span<const std::uint8_t> bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(SecondStartText, IsTheWorkingDirectoryAndEveryArgumentJoinedWithBarsAndOneNul) {
    const std::string text = encode_second_start_text(
        "/home/ann", {"/usr/bin/kestrane", "kestrane://auth/handoff?id=7"});
    EXPECT_EQ(text, nul_ended("/home/ann|/usr/bin/kestrane|kestrane://auth/handoff?id=7"));
}

TEST(SecondStartText, SendsAWorkingDirectoryThatIsNotUtf8Empty) {
    EXPECT_EQ(encode_second_start_text("/home/\xFF", {"/usr/bin/kestrane"}),
              nul_ended("|/usr/bin/kestrane"));
}

struct DecodeCase {
    const char* name;
    std::string payload;
    std::string working_directory;
    std::vector<std::string> arguments;
};

class SecondStartDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(SecondStartDecode, SplitsAtEveryBarAfterRepairingUtf8) {
    const auto& c = GetParam();
    const SecondStart start = decode_second_start_text(bytes_of(c.payload));
    EXPECT_EQ(start.working_directory, c.working_directory);
    EXPECT_EQ(start.arguments, c.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, SecondStartDecode,
    testing::Values(
        DecodeCase{"link", nul_ended("/w|/p|kestrane://x"), "/w", {"/p", "kestrane://x"}},
        DecodeCase{"no_arguments_beyond_the_program", nul_ended("/w|/p"), "/w", {"/p"}},
        DecodeCase{"argument_holding_a_bar_arrives_as_two",
                   encode_second_start_text("/w", {"/p", "kestrane://x?id=a|b"}),
                   "/w",
                   {"/p", "kestrane://x?id=a", "b"}},
        DecodeCase{"empty_working_directory", nul_ended("|/p|a"), "", {"/p", "a"}},
        DecodeCase{"invalid_utf8_in_the_working_directory",
                   nul_ended("/w\xFF|/p"),
                   "/w\xEF\xBF\xBD",
                   {"/p"}},
        DecodeCase{
            "invalid_utf8_in_an_argument", nul_ended("|/p|k\xC3("), "", {"/p", "k\xEF\xBF\xBD("}},
        DecodeCase{"truncated_sequence_at_the_end",
                   nul_ended("|/p|\xF0\x9F\x98"),
                   "",
                   {"/p", "\xEF\xBF\xBD"}},
        DecodeCase{"text_after_the_nul_is_not_read", nul_ended("/w|/p") + "|more", "/w", {"/p"}},
        DecodeCase{"without_a_nul_the_whole_payload_is_read", "/w|/p", "/w", {"/p"}},
        DecodeCase{"empty_payload", "", "", {}},
        DecodeCase{"only_bars", nul_ended("||"), "", {"", ""}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

struct Utf8Case {
    const char* name;
    std::string input;
    std::string repaired;
};

class Utf8Repair : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Repair, ReplacesEachMaximalInvalidSubpart) {
    const auto& c = GetParam();
    EXPECT_EQ(replace_invalid_utf8(c.input), c.repaired);
    EXPECT_EQ(is_valid_utf8(c.input), c.input == c.repaired);
}

const std::string fffd = "\xEF\xBF\xBD";
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Repair,
    testing::Values(Utf8Case{"ascii", "abc", "abc"},
                    Utf8Case{"two_three_and_four_bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                             "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                    Utf8Case{"overlong_slash", "\xC0\xAF", fffd + fffd},
                    Utf8Case{"overlong_three_bytes", "\xE0\x80\x80", fffd + fffd + fffd},
                    Utf8Case{"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
                    Utf8Case{"above_u10ffff", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
                    Utf8Case{"lone_continuation", "a\x80z", "a" + fffd + "z"},
                    Utf8Case{"truncated_then_ascii", "\xE2\x82z", fffd + "z"}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(SecondStartFrame, RoundTripsWhenFedByteByByte) {
    const std::string text = encode_second_start_text("/w", {"/p", "kestrane://x"});
    const auto frame = encode_frame(second_start_tag, bytes_of(text));
    ASSERT_EQ(frame.size(), 8 + text.size());
    EXPECT_EQ(frame[0], 0x06);  // 1542 = 0x0606, little-endian
    EXPECT_EQ(frame[1], 0x06);

    FrameReader reader;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
        ASSERT_EQ(reader.feed({&frame[i], 1}), FrameReader::State::incomplete) << i;
    }
    ASSERT_EQ(reader.feed({&frame.back(), 1}), FrameReader::State::complete);
    EXPECT_EQ(reader.frame().tag, second_start_tag);
    EXPECT_EQ(std::string(reader.frame().payload.begin(), reader.frame().payload.end()), text);
}

TEST(SecondStartFrame, EmptyPayloadIsComplete) {
    const auto frame = encode_frame(7, {});
    FrameReader reader;
    EXPECT_EQ(reader.feed(frame), FrameReader::State::complete);
    EXPECT_EQ(reader.frame().tag, 7U);
    EXPECT_TRUE(reader.frame().payload.empty());
}

TEST(SecondStartFrame, RefusesAnOversizedLengthBeforeReadingThePayload) {
    const std::vector<std::uint8_t> header = {0x06, 0x06, 0, 0, 0x01, 0x00, 0x40, 0x00};
    FrameReader reader;
    EXPECT_EQ(reader.feed(header), FrameReader::State::refused);
}

TEST(SecondStartFrame, RefusesBytesAfterTheFrame) {
    auto frame = encode_frame(second_start_tag, bytes_of("ab"));
    frame.push_back(0);
    FrameReader reader;
    EXPECT_EQ(reader.feed(frame), FrameReader::State::refused);
}

}  // namespace
}  // namespace kestrane
