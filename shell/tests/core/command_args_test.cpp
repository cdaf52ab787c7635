#include "core/command_args.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kestrane {
namespace {

constexpr const char* command = "pos_printer_send";

std::string port_error(const std::string& arguments) {
    auto read = CommandArgs(command, arguments).port("port");
    return read.ok() ? "ok " + std::to_string(read.value()) : read.error().message;
}

std::string bytes_error(const std::string& arguments) {
    auto read = CommandArgs(command, arguments).bytes("data");
    return read.ok() ? "ok " + std::to_string(read.value().size()) : read.error().message;
}

const std::string port_prefix =
    "invalid args `port` for command `pos_printer_send`: expected an integer from 0 to 65535, "
    "found ";
const std::string data_prefix =
    "invalid args `data` for command `pos_printer_send`: expected an integer from 0 to 255 at "
    "index ";

TEST(CommandArgs, PortIsAnIntegerFrom0To65535) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"port":9100})", "ok 9100"},
        {R"({"port":0})", "ok 0"},
        {R"({"port":65535})", "ok 65535"},
        {R"({"port":70000})", port_prefix + "70000"},
        {R"({"port":65536})", port_prefix + "65536"},
        {R"({"port":-1})", port_prefix + "-1"},
        {R"({"port":9100.5})", port_prefix + "9100.5"},
        {R"({"port":9100.0})", port_prefix + "9100.0"},
        {R"({"port":"9100"})", port_prefix + "the text \"9100\""},
        {R"({"port":null})", port_prefix + "null"},
        {R"({"port":true})", port_prefix + "the boolean true"},
        {R"({"port":[9100]})", port_prefix + "an array"},
        {R"({"port":18446744073709551616})", port_prefix + "1.8446744073709552e+19"},
        {R"({})", "invalid args `port` for command `pos_printer_send`: missing key `port`"},
        {R"([9100])", "invalid args `port` for command `pos_printer_send`: missing key `port`"},
        {R"({"Port":9100})",
         "invalid args `port` for command `pos_printer_send`: missing key `port`"},
    };
    for (const auto& [arguments, expected] : cases) {
        EXPECT_EQ(port_error(arguments), expected) << arguments;
    }
}

TEST(CommandArgs, DataIsAnArrayOfBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"data":[]})", "ok 0"},
        {R"({"data":[0,27,64,255]})", "ok 4"},
        {R"({"data":[256]})", data_prefix + "0, found 256"},
        {R"({"data":[1,-1]})", data_prefix + "1, found -1"},
        {R"({"data":[1.5]})", data_prefix + "0, found 1.5"},
        {R"({"data":["1"]})", data_prefix + "0, found the text \"1\""},
        {R"({"data":[null]})", data_prefix + "0, found null"},
        {R"({"data":[1,2,[3]]})", data_prefix + "2, found an array"},
        {R"({"data":[1,2,{"a":3}]})", data_prefix + "2, found an object"},
        {R"({"data":[1,2,3],"data":[4]})", "ok 1"},
        {R"({"data":[1,2,3],"data":"x"})",
         "invalid args `data` for command `pos_printer_send`: expected an array of integers from 0 "
         "to 255, found the text \"x\""},
        {R"({"data":[1,2,3)",
         "invalid args `data` for command `pos_printer_send`: missing key `data`"},
        {R"([[1,2,3]])", "invalid args `data` for command `pos_printer_send`: missing key `data`"},
        {R"({"data":"AAEC"})",
         "invalid args `data` for command `pos_printer_send`: expected an array of integers from 0 "
         "to 255, found the text \"AAEC\""},
        {R"({"data":null})",
         "invalid args `data` for command `pos_printer_send`: expected an array of integers from 0 "
         "to 255, found null"},
    };
    for (const auto& [arguments, expected] : cases) {
        EXPECT_EQ(bytes_error(arguments), expected) << arguments;
    }
}

// Arrays of bytes are held apart from the other keys while they are read;
// asked for as JSON they are the same values the page sent.
TEST(CommandArgs, ByteArraysReadBackAsTheJsonTheyWere) {
    const std::string cases[] = {
        R"({"payload":[1,2,255],"event":"x"})",
        R"({"payload":[],"n":null})",
        R"({"payload":[1,2,256,{"a":[3,4]}],"rest":[[0],[1]]})",
        R"({"payload":[0,-1,2.5,"3",true,null]})",
        R"({"payload":{"inner":[1,2]},"list":[7]})",
    };
    for (const auto& text : cases) {
        const auto sent = nlohmann::json::parse(text);
        const CommandArgs by_key(command, text);
        for (const auto& [key, value] : sent.items()) {
            ASSERT_NE(by_key.value(key), nullptr) << text << " " << key;
            EXPECT_EQ(*by_key.value(key), value) << text << " " << key;
            EXPECT_EQ(by_key.given(key), !value.is_null()) << text << " " << key;
        }
        EXPECT_EQ(CommandArgs(command, text).object(), sent) << text;
    }
    const CommandArgs args(command, R"({"data":[9,8,7]})");
    EXPECT_EQ(args.bytes("data").value(), (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_EQ(args.object().dump(), R"({"data":[9,8,7]})");
    EXPECT_EQ(args.bytes("data").value(), (std::vector<std::uint8_t>{9, 8, 7}));
}

// Arguments of the usual shape are read without the general parser; whatever
// the text, the object read and the refusal of what is not one object are the
// JSON library's own.
TEST(CommandArgs, ReadsEveryTextAsTheJsonParserDoes) {
    const std::string cases[] = {
        R"({"host":"10.0.0.9","port":9100,"data":[27,64,0,255]})",
        " {\t\"data\" :\r\n[ 1 ,2\n, 3 ] , \"on\" : true } ",
        R"({})",
        R"({"a":null,"b":false,"c":-12,"d":1.5e3,"e":"x\"y\\z\u00e9\ud83d\ude00"})",
        R"({"data":[0,9,10,99,100,199,200,249,250,255]})",
        R"({"data":[256]})",
        R"({"data":[1000]})",
        R"({"data":[-0]})",
        R"({"data":[1.0]})",
        R"({"data":[1e2]})",
        R"({"data":[1,[2]]})",
        R"({"data":{"nested":[1]}})",
        R"({"data":[1],"data":"x"})",
        R"({"data":"x","data":[1]})",
        R"({"k\u0061y":[5]})",
        // Not one object: each is refused.
        R"({"data":[01]})",
        R"({"data":[1,]})",
        R"({"data":[1 2]})",
        R"({"data":[,1]})",
        R"({"data":[1)",
        R"({"a":1,})",
        R"({"a":1}x)",
        R"({"a":1} {"b":2})",
        R"({"a":tru})",
        R"({"a":01})",
        R"({"a":"x)",
        "{\"a\":\"\xC3\"}",
        "{\"a\":\"tab\there\"}",
        R"({a:1})",
        R"([1,2])",
        "",
    };
    for (const auto& text : cases) {
        const auto expected = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        const CommandArgs args(command, text);
        EXPECT_EQ(args.read_one_object(), expected.is_object()) << text;
        if (expected.is_object()) {
            EXPECT_EQ(args.object(), expected) << text;
        }
    }
    // Whole numbers from 0 up are resource ids however they were written.
    EXPECT_EQ(CommandArgs(command, R"({"id":-0})").id("id").value(), 0U);
    EXPECT_EQ(CommandArgs(command, R"({"id":-0,"x":{}})").id("id").value(), 0U);
}

TEST(CommandArgs, ReadsAMegabyteOfBytes) {
    std::string text = R"({"host":"10.0.0.9","port":9100,"data":[)";
    std::vector<std::uint8_t> sent(std::size_t{1} << 20U);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        sent[i] = static_cast<std::uint8_t>((i * 7) & 255U);
        text += (i == 0 ? "" : ",") + std::to_string(sent[i]);
    }
    text += "]}";
    const CommandArgs args(command, text);
    ASSERT_TRUE(args.read_one_object());
    EXPECT_EQ(args.bytes("data").value(), sent);
    EXPECT_EQ(args.port("port").value(), 9100);
}

TEST(CommandArgs, HostIsText) {
    EXPECT_EQ(CommandArgs(command, R"({"host":"10.0.0.5"})").text("host").value(), "10.0.0.5");
    EXPECT_EQ(CommandArgs(command, R"({"host":5})").text("host").error().message,
              "invalid args `host` for command `pos_printer_send`: expected text, found 5");
    EXPECT_EQ(CommandArgs(command, "not json").text("host").error().message,
              "invalid args `host` for command `pos_printer_send`: missing key `host`");
}

}  // namespace
}  // namespace kestrane
