#include "printers/dns_message.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrane::printers::dns {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put(Bytes& out, std::initializer_list<int> values) {
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
}

void put_name(Bytes& out, std::initializer_list<std::string_view> labels) {
    for (auto label : labels) {
        out.push_back(static_cast<std::uint8_t>(label.size()));
        out.insert(out.end(), label.begin(), label.end());
    }
    out.push_back(0);
}

// A response as a printer's responder sends it: PTR answer, then SRV and A as
// additional records, with names compressed against the first one.
Bytes printer_announcement() {
    Bytes p;
    put(p, {0, 0, 0x84, 0, 0, 0, 0, 1, 0, 0, 0, 2});
    const std::size_t type_at = p.size();  // 12
    put_name(p, {"_pdl-datastream", "_tcp", "local"});
    put(p, {0, 12, 0, 1, 0, 0, 0x11, 0x94});
    const std::size_t instance_at = p.size() + 2;
    put(p, {0, 13, 10});
    const std::string_view label = "Front Desk";
    p.insert(p.end(), label.begin(), label.end());
    put(p, {0xC0, static_cast<int>(type_at)});
    // SRV: instance name by pointer, cache-flush class.
    put(p, {0xC0, static_cast<int>(instance_at), 0, 33, 0x80, 1, 0, 0, 0, 120, 0, 11, 0, 0, 0, 0,
            0x23, 0x8C});
    const std::size_t host_at = p.size();
    put(p, {2, 'p', '1', 0xC0, static_cast<int>(type_at + 21)});
    // A for p1.local.
    put(p, {0xC0, static_cast<int>(host_at), 0, 1, 0x80, 1, 0, 0, 0, 120, 0, 4, 10, 77, 0, 21});
    return p;
}

TEST(ParseMessage, ReadsPtrSrvAndARecordsWithCompression) {
    const auto message = parse_message(printer_announcement());
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->is_response());
    ASSERT_EQ(message->records.size(), 3U);
    const Record& ptr = message->records[0];
    EXPECT_EQ(ptr.type, kTypePtr);
    EXPECT_EQ(name_to_text(ptr.name), "_pdl-datastream._tcp.local");
    EXPECT_EQ(name_to_text(ptr.target), "Front Desk._pdl-datastream._tcp.local");
    EXPECT_EQ(ptr.ttl, 4500U);
    const Record& srv = message->records[1];
    EXPECT_EQ(srv.type, kTypeSrv);
    EXPECT_EQ(srv.klass, kClassIn);
    EXPECT_EQ(srv.port, 9100);
    EXPECT_EQ(name_to_text(srv.target), "p1.local");
    const Record& a = message->records[2];
    EXPECT_EQ(a.type, kTypeA);
    EXPECT_EQ(a.address->to_string(), "10.77.0.21");
}

TEST(ParseMessage, RefusesMalformedPackets) {
    const Bytes good = printer_announcement();
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        EXPECT_FALSE(parse_message(std::span(good.data(), cut))) << "cut at " << cut;
    }
    Bytes loop;  // a name that points at itself
    put(loop, {0, 0, 0x84, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0xC0, 12, 0, 12, 0, 1});
    EXPECT_FALSE(parse_message(loop));
    Bytes forward;  // a pointer forwards
    put(forward, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0xC0, 14, 0, 0, 12, 0, 1});
    EXPECT_FALSE(parse_message(forward));
    Bytes bad_label;  // label type bits 01
    put(bad_label, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0x41, 0, 0, 12, 0, 1});
    EXPECT_FALSE(parse_message(bad_label));
    Bytes long_name;  // more than 255 bytes on the wire
    put(long_name, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 5; ++i) {
        long_name.push_back(60);
        long_name.insert(long_name.end(), 60, 'x');
    }
    put(long_name, {0, 0, 12, 0, 1});
    EXPECT_FALSE(parse_message(long_name));
    Bytes short_a;  // an A record of three bytes
    put(short_a, {0, 0, 0x84, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    put_name(short_a, {"h", "local"});
    put(short_a, {0, 1, 0, 1, 0, 0, 0, 1, 0, 3, 1, 2, 3});
    EXPECT_FALSE(parse_message(short_a));
}

TEST(ParseMessage, SkipsRecordsOfOtherTypes) {
    Bytes p;
    put(p, {0, 0, 0x84, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    put_name(p, {"x", "local"});
    put(p, {0, 16, 0, 1, 0, 0, 0, 1, 0, 4, 3, 'a', '=', 'b'});
    const auto message = parse_message(p);
    ASSERT_TRUE(message);
    ASSERT_EQ(message->records.size(), 1U);
    EXPECT_EQ(message->records[0].type, kTypeTxt);
}

TEST(BuildQuery, RoundTripsThroughTheParser) {
    const std::vector<Question> questions{
        {name_from_text("_pdl-datastream._tcp.local."), kTypePtr, kClassIn},
        {name_from_text("Front Desk._pdl-datastream._tcp.local"), kTypeSrv, kClassIn},
        {name_from_text("p1.local"), kTypeA, kClassIn}};
    const auto packet = build_query(questions);
    const auto message = parse_message(packet);
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->is_response());
    EXPECT_EQ(message->questions, questions);
    EXPECT_EQ(message->questions[0].name, (DnsName{"_pdl-datastream", "_tcp", "local"}));
}

TEST(Names, CompareWithoutCase) {
    EXPECT_TRUE(same_name(name_from_text("_PDL-Datastream._TCP.local"),
                          name_from_text("_pdl-datastream._tcp.LOCAL")));
    EXPECT_FALSE(same_name(name_from_text("a.b.local"), name_from_text("a.b")));
    EXPECT_NE(name_key(DnsName{"a.b", "c"}), name_key(DnsName{"a", "b.c"}));
}

}  // namespace
}  // namespace kestrane::printers::dns
