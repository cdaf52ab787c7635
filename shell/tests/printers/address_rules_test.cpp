#include "printers/address_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"

namespace kestrane::printers {
namespace {

struct AddressCase {
    std::string host;
    std::uint16_t port;
    std::string expected;  // the address, or the whole message
};

class CheckPrinterAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(CheckPrinterAddress, AnswersAddressOrMessage) {
    const AddressCase& c = GetParam();
    const auto result = check_printer_address(c.host, c.port);
    const std::string answer = result ? result.value().to_string() : result.error().message;
    EXPECT_EQ(answer, c.expected);
}

const std::string kNotAddress = " is not a printer address on this network.";
const std::string kNotShop = " is not on the shop's own network.";

INSTANTIATE_TEST_SUITE_P(
    Rules, CheckPrinterAddress,
    testing::Values(
        // Ports: only 9100 to 9109; the port is checked before the host.
        AddressCase{"192.168.1.40", 9100, "192.168.1.40"},
        AddressCase{"192.168.1.40", 9109, "192.168.1.40"},
        AddressCase{"192.168.1.40", 9099, "Port 9099 is not a printer port (9100\u20139109)."},
        AddressCase{"192.168.1.40", 9110, "Port 9110 is not a printer port (9100\u20139109)."},
        AddressCase{"printer.local", 0, "Port 0 is not a printer port (9100\u20139109)."},
        AddressCase{"8.8.4.4", 65535, "Port 65535 is not a printer port (9100\u20139109)."},
        // Ranges.
        AddressCase{"10.0.0.1", 9100, "10.0.0.1"},
        AddressCase{"172.15.0.9", 9100, "172.15.0.9" + kNotShop},
        AddressCase{"172.16.0.9", 9100, "172.16.0.9"},
        AddressCase{"172.31.255.9", 9100, "172.31.255.9"},
        AddressCase{"172.32.0.9", 9100, "172.32.0.9" + kNotShop},
        AddressCase{"192.169.0.1", 9100, "192.169.0.1" + kNotShop},
        AddressCase{"169.254.10.20", 9100, "169.254.10.20"},
        AddressCase{"169.253.10.20", 9100, "169.253.10.20" + kNotShop},
        AddressCase{"8.8.4.4", 9100, "8.8.4.4" + kNotShop},
        AddressCase{"127.0.0.1", 9100, "127.0.0.1" + kNotShop},
        AddressCase{"0.0.0.0", 9100, "0.0.0.0" + kNotShop},
        // Strict dotted decimal; the message quotes the host as received.
        AddressCase{"192.168.01.5", 9100, "\"192.168.01.5\"" + kNotAddress},
        AddressCase{"192.168.1", 9100, "\"192.168.1\"" + kNotAddress},
        AddressCase{"192.168.1.5.6", 9100, "\"192.168.1.5.6\"" + kNotAddress},
        AddressCase{"192.168.1.256", 9100, "\"192.168.1.256\"" + kNotAddress},
        AddressCase{"192.168.1.", 9100, "\"192.168.1.\"" + kNotAddress},
        AddressCase{"192.168..1", 9100, "\"192.168..1\"" + kNotAddress},
        AddressCase{"+10.0.0.1", 9100, "\"+10.0.0.1\"" + kNotAddress},
        AddressCase{"10.0.0.0001", 9100, "\"10.0.0.0001\"" + kNotAddress},
        AddressCase{"10.0.0.1:9100", 9100, "\"10.0.0.1:9100\"" + kNotAddress},
        AddressCase{"0x0A.0.0.1", 9100, "\"0x0A.0.0.1\"" + kNotAddress},
        AddressCase{"167772161", 9100, "\"167772161\"" + kNotAddress},
        AddressCase{"printer.local", 9100, "\"printer.local\"" + kNotAddress},
        AddressCase{"fe80::1", 9100, "\"fe80::1\"" + kNotAddress},
        AddressCase{"", 9100, "\"\"" + kNotAddress},
        AddressCase{"10.0.0.1 x", 9100, "\"10.0.0.1 x\"" + kNotAddress},
        AddressCase{"10.0.0.1\n", 9100, "10.0.0.1"},
        // Blanks (also Unicode ones) are trimmed for the check, kept in the message.
        AddressCase{"  192.168.1.40\t", 9100, "192.168.1.40"},
        AddressCase{"\u00A0\u3000192.168.1.40\u2003", 9100, "192.168.1.40"},
        AddressCase{" 192.168.01.5 ", 9100, "\" 192.168.01.5 \"" + kNotAddress},
        AddressCase{" 8.8.4.4 ", 9100, "8.8.4.4" + kNotShop},
        AddressCase{"\u200B10.0.0.1", 9100, "\"\u200B10.0.0.1\"" + kNotAddress},
        // An overlong or cut sequence is no blank, whatever its bits would say.
        AddressCase{"\xC0\xA0"
                    "10.0.0.1",
                    9100,
                    "\"\xC0\xA0"
                    "10.0.0.1\"" +
                        kNotAddress},
        AddressCase{"10.0.0.1\xC2", 9100, "\"10.0.0.1\xC2\"" + kNotAddress}),
    [](const testing::TestParamInfo<AddressCase>& info) {
        return testing_support::case_name(info.index,
                                          info.param.host + "_" + std::to_string(info.param.port));
    });

TEST(ParseDottedIpv4, AcceptsTheWholeRangeOfEachPart) {
    EXPECT_EQ(parse_dotted_ipv4("255.255.255.255")->to_uint(), 0xFFFFFFFFU);
    EXPECT_EQ(parse_dotted_ipv4("0.0.0.0")->to_uint(), 0U);
    EXPECT_EQ(parse_dotted_ipv4("1.2.3.4")->to_string(), "1.2.3.4");
}

}  // namespace
}  // namespace kestrane::printers
