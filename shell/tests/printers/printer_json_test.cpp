#include "printers/printer_json.h"

#include <gtest/gtest.h>

namespace kestrane::printers {
namespace {

using nlohmann::json;

TEST(PrinterJson, WritesRecordsWithKeysInOrder) {
    EXPECT_EQ(to_json(DiscoveredPrinter{"192.168.1.40", 9100, "Front Desk", "mdns+sweep"}).dump(),
              R"({"host":"192.168.1.40","port":9100,"name":"Front Desk","source":"mdns+sweep"})");
    EXPECT_EQ(to_json(DiscoveredPrinter{"10.0.0.3", 9100, std::nullopt, "sweep"}).dump(),
              R"({"host":"10.0.0.3","port":9100,"name":null,"source":"sweep"})");
    EXPECT_EQ(to_json(PrinterIdentity{"Kestrel", std::nullopt}).dump(),
              R"({"maker":"Kestrel","model":null})");
    EXPECT_EQ(to_json(std::vector<DiscoveredPrinter>{}).dump(), "[]");
}

TEST(PrinterJson, ReadsSendArguments) {
    const auto args = read_printer_send_args(
        json::parse(R"({"host":" 192.168.1.40 ","port":9100,"data":[0,27,64,255]})"));
    ASSERT_TRUE(args);
    EXPECT_EQ(args.value().host, " 192.168.1.40 ");
    EXPECT_EQ(args.value().port, 9100);
    EXPECT_EQ(args.value().data, (std::vector<std::uint8_t>{0, 27, 64, 255}));

    const auto empty = read_printer_send_args(json::parse(R"({"host":"x","port":1,"data":[]})"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.value().data.empty());
}

struct RefusedCase {
    std::string args;
    std::string argument;  // the argument the message must name
};

class RefusedSendArguments : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSendArguments, NameTheFirstBadArgumentAndTheCommand) {
    const auto args = read_printer_send_args(json::parse(GetParam().args));
    ASSERT_FALSE(args);
    EXPECT_NE(args.error().message.find("\"" + GetParam().argument + "\""), std::string::npos)
        << args.error().message;
    EXPECT_NE(args.error().message.find("pos_printer_send"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedSendArguments,
    testing::Values(RefusedCase{R"({})", "host"}, RefusedCase{R"({"host":5,"port":"x"})", "host"},
                    RefusedCase{R"({"host":"a","data":[]})", "port"},
                    RefusedCase{R"({"host":"a","port":70000,"data":[]})", "port"},
                    RefusedCase{R"({"host":"a","port":-1,"data":[]})", "port"},
                    RefusedCase{R"({"host":"a","port":9100.5,"data":[]})", "port"},
                    RefusedCase{R"({"host":"a","port":"9100","data":[]})", "port"},
                    RefusedCase{R"({"host":"a","port":null,"data":[]})", "port"},
                    RefusedCase{R"({"host":"a","port":9100})", "data"},
                    RefusedCase{R"({"host":"a","port":9100,"data":[1,256]})", "data"},
                    RefusedCase{R"({"host":"a","port":9100,"data":[-1]})", "data"},
                    RefusedCase{R"({"host":"a","port":9100,"data":[1.5]})", "data"},
                    RefusedCase{R"({"host":"a","port":9100,"data":"AAEC"})", "data"}));

TEST(PrinterJson, ReadsIdentifyArguments) {
    const auto args = read_printer_identify_args(json::parse(R"({"host":"10.0.0.2","port":9109})"));
    ASSERT_TRUE(args);
    EXPECT_EQ(args.value().host, "10.0.0.2");
    EXPECT_EQ(args.value().port, 9109);
    const auto refused = read_printer_identify_args(json::parse(R"({"host":"10.0.0.2"})"));
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("pos_printer_identify"), std::string::npos);
}

}  // namespace
}  // namespace kestrane::printers
