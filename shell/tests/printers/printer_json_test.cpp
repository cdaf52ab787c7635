/*
 * Compares whole JSON strings, so a change in key order, spacing or number format fails the test.
 */
#include "printers/printer_json.h"

#include <gtest/gtest.h>

namespace kestrane::printers {
namespace {

TEST(PrinterJson, WritesRecordsWithKeysInOrder) {
    EXPECT_EQ(to_json(DiscoveredPrinter{"192.168.1.40", 9100, "Front Desk", "mdns+sweep"}),
              R"({"host":"192.168.1.40","port":9100,"name":"Front Desk","source":"mdns+sweep"})");
    // A missing name keeps its key and is written as null, not left out.
    EXPECT_EQ(to_json(DiscoveredPrinter{"10.0.0.3", 9100, std::nullopt, "sweep"}),
              R"({"host":"10.0.0.3","port":9100,"name":null,"source":"sweep"})");
    EXPECT_EQ(to_json(PrinterIdentity{"Kestrel", std::nullopt}),
              R"({"maker":"Kestrel","model":null})");
    EXPECT_EQ(to_json(std::vector<DiscoveredPrinter>{}), "[]");
}

}  // namespace
}  // namespace kestrane::printers
