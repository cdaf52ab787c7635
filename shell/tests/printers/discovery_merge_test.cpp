#include <gtest/gtest.h>

#include <vector>

#include "printers/discovery.h"

namespace kestrane::printers {
namespace {

Ipv4Address ip(std::string_view text) {
    return *parse_dotted_ipv4(text);
}

DiscoveredPrinter mdns(std::string host, std::uint16_t port, std::string name) {
    return {std::move(host), port, std::move(name), "mdns"};
}

DiscoveredPrinter sweep(std::string host) {
    return {std::move(host), 9100, std::nullopt, "sweep"};
}

TEST(MergeDiscoveredPrinters, PrinterFoundByBothIsListedOnceWithItsName) {
    const auto merged =
        merge_discovered_printers({mdns("192.168.5.40", 9100, "Front Desk")}, {ip("192.168.5.40")});
    const std::vector<DiscoveredPrinter> expected{
        {"192.168.5.40", 9100, "Front Desk", "mdns+sweep"}};
    EXPECT_EQ(merged, expected);
}

TEST(MergeDiscoveredPrinters, OtherPortAnnouncedIsListedBesideTheSweepRecord) {
    const auto merged =
        merge_discovered_printers({mdns("192.168.5.40", 9101, "Bar")}, {ip("192.168.5.40")});
    const std::vector<DiscoveredPrinter> expected{sweep("192.168.5.40"),
                                                  mdns("192.168.5.40", 9101, "Bar")};
    EXPECT_EQ(merged, expected);
}

TEST(MergeDiscoveredPrinters, LaterEventForTheSameAddressAndPortWins) {
    const auto merged =
        merge_discovered_printers({mdns("10.1.2.3", 9100, "Old"), mdns("10.1.2.4", 9100, "Other"),
                                   mdns("10.1.2.3", 9100, "New")},
                                  {});
    const std::vector<DiscoveredPrinter> expected{mdns("10.1.2.3", 9100, "New"),
                                                  mdns("10.1.2.4", 9100, "Other")};
    EXPECT_EQ(merged, expected);
}

TEST(MergeDiscoveredPrinters, DropsRecordsThatFailTheAddressCheck) {
    const auto merged = merge_discovered_printers(
        {mdns("192.168.5.40", 631, "Port out of range"), mdns("192.168.5.41", 9110, "Just above"),
         mdns("8.8.4.4", 9100, "Public"), mdns("169.254.3.4", 9100, "Link-local"),
         mdns("192.168.5.42", 9109, "")},
        {});
    const std::vector<DiscoveredPrinter> expected{mdns("169.254.3.4", 9100, "Link-local"),
                                                  mdns("192.168.5.42", 9109, "")};
    EXPECT_EQ(merged, expected);
}

TEST(MergeDiscoveredPrinters, OrdersByAddressAsANumberThenPort) {
    const auto merged =
        merge_discovered_printers({mdns("192.168.5.100", 9102, "c"),
                                   mdns("192.168.5.100", 9101, "b"), mdns("10.0.0.9", 9100, "a")},
                                  {ip("192.168.5.20"), ip("192.168.5.3")});
    std::vector<std::string> order;
    for (const auto& p : merged) {
        order.push_back(p.host + ":" + std::to_string(p.port));
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"10.0.0.9:9100", "192.168.5.3:9100", "192.168.5.20:9100",
                                        "192.168.5.100:9101", "192.168.5.100:9102"}));
}

TEST(MergeDiscoveredPrinters, NothingFoundIsAnEmptyList) {
    EXPECT_TRUE(merge_discovered_printers({}, {}).empty());
}

TEST(PrinterNameFromFullName, CutsAtTheServiceTypeAndUnescapesBlanks) {
    EXPECT_EQ(printer_name_from_full_name("Front\\032Desk._pdl-datastream._tcp.local."),
              "Front Desk");
    EXPECT_EQ(printer_name_from_full_name("Front Desk._pdl-datastream._tcp.local"), "Front Desk");
    EXPECT_EQ(printer_name_from_full_name("A\\032\\032B._pdl-datastream._tcp.local"), "A  B");
    EXPECT_EQ(printer_name_from_full_name("NoType.local"), "NoType.local");
    EXPECT_EQ(printer_name_from_full_name("._pdl-datastream._tcp.local"), "");
    EXPECT_EQ(printer_name_from_full_name("Caf\xC3\xA9._pdl-datastream._tcp.local"), "Caf\xC3\xA9");
    EXPECT_EQ(printer_name_from_full_name("Bad\xFF\xC3._pdl-datastream._tcp.local"),
              "Bad\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(SweepCandidates, CoversTheOwnSlash24WithoutTheOwnAddress) {
    const auto candidates = sweep_candidates(ip("192.168.5.7"));
    ASSERT_EQ(candidates.size(), 253U);
    EXPECT_EQ(candidates.front(), ip("192.168.5.1"));
    EXPECT_EQ(candidates[5], ip("192.168.5.6"));
    EXPECT_EQ(candidates[6], ip("192.168.5.8"));
    EXPECT_EQ(candidates.back(), ip("192.168.5.254"));
}

TEST(SweepCandidates, OnlyOnPrivateNetworks) {
    EXPECT_EQ(sweep_candidates(ip("10.4.4.254")).size(), 253U);
    EXPECT_EQ(sweep_candidates(ip("172.31.0.1")).size(), 253U);
    EXPECT_TRUE(sweep_candidates(ip("169.254.1.2")).empty());
    EXPECT_TRUE(sweep_candidates(ip("172.32.0.1")).empty());
    EXPECT_TRUE(sweep_candidates(ip("8.8.4.4")).empty());
}

TEST(ProbeInBatches, EmptyCandidateListStartsNoBatch) {
    int batches = 0;
    const auto answered = probe_in_batches({}, [&](auto) { ++batches; });
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answered.value().empty());
    EXPECT_EQ(batches, 0);
}

}  // namespace
}  // namespace kestrane::printers
