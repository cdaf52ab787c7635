/*
 * Feeds hand-built DNS messages to an MdnsResolver and checks which printers it reports and which
 * records it still asks for. The small helpers build one record each, response() wraps them in a
 * message, and take() returns what that message newly resolved. No socket is opened. Each test
 * starts its own resolver, which remembers records between take() calls, so the order of the
 * messages within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "printers/mdns_browser.h"

namespace kestrane::printers {
namespace {

using dns::name_from_text;

const dns::DnsName kType = name_from_text("_pdl-datastream._tcp.local");

// The owner name is the service type and the instance is the target; a test that needs another
// type must overwrite name afterwards.
dns::Record ptr(std::string_view instance) {
    dns::Record r;
    r.name = kType;
    r.type = dns::kTypePtr;
    r.ttl = 4500;
    r.target = name_from_text(instance);
    return r;
}

dns::Record srv(std::string_view instance, std::string_view host, std::uint16_t port) {
    dns::Record r;
    r.name = name_from_text(instance);
    r.type = dns::kTypeSrv;
    r.ttl = 120;
    r.target = name_from_text(host);
    r.port = port;
    return r;
}

dns::Record a(std::string_view host, std::string_view address) {
    dns::Record r;
    r.name = name_from_text(host);
    r.type = dns::kTypeA;
    r.ttl = 120;
    r.address = parse_dotted_ipv4(address);
    return r;
}

// 0x8400 sets the DNS response and authoritative-answer bits.
dns::Message response(std::vector<dns::Record> records) {
    dns::Message m;
    m.flags = 0x8400;
    m.records = std::move(records);
    return m;
}

TEST(MdnsResolver, ResolvesAnInstanceGivenAllRecordsAtOnce) {
    MdnsResolver resolver(kType);
    // Letter case differs between the PTR and SRV instance and between the SRV target and the
    // address owner, so the records link up only if names compare without case. The reported name
    // keeps the PTR's spelling.
    const auto resolved =
        resolver.take(response({ptr("Front Desk._pdl-datastream._tcp.local"),
                                srv("front desk._PDL-datastream._tcp.local", "p1.local", 9100),
                                a("P1.local", "10.77.0.21")}));
    ASSERT_EQ(resolved.size(), 1U);
    EXPECT_EQ(resolved[0].full_name, "Front Desk._pdl-datastream._tcp.local");
    EXPECT_EQ(resolved[0].port, 9100);
    EXPECT_EQ(resolved[0].addresses, (std::vector{*parse_dotted_ipv4("10.77.0.21")}));
    EXPECT_TRUE(resolver.missing().empty());
}

TEST(MdnsResolver, AsksForTheSrvThenTheAddressItWasNotGiven) {
    MdnsResolver resolver(kType);
    EXPECT_TRUE(resolver.take(response({ptr("Bar._pdl-datastream._tcp.local")})).empty());
    auto missing = resolver.missing();
    ASSERT_EQ(missing.size(), 1U);
    EXPECT_EQ(missing[0].type, dns::kTypeSrv);
    EXPECT_EQ(dns::name_to_text(missing[0].name), "Bar._pdl-datastream._tcp.local");

    // The SRV moves the open question on from the instance to its host. Port 9101 arrives only
    // here and must be kept until the address comes in the third message.
    EXPECT_TRUE(resolver.take(response({srv("Bar._pdl-datastream._tcp.local", "bar.local", 9101)}))
                    .empty());
    missing = resolver.missing();
    ASSERT_EQ(missing.size(), 1U);
    EXPECT_EQ(missing[0].type, dns::kTypeA);
    EXPECT_EQ(dns::name_to_text(missing[0].name), "bar.local");

    const auto resolved = resolver.take(response({a("bar.local", "10.77.0.22")}));
    ASSERT_EQ(resolved.size(), 1U);
    EXPECT_EQ(resolved[0].port, 9101);
    EXPECT_TRUE(resolver.missing().empty());
}

TEST(MdnsResolver, ReportsAgainOnlyWhenPortOrAddressesChange) {
    MdnsResolver resolver(kType);
    const auto all =
        response({ptr("X._pdl-datastream._tcp.local"),
                  srv("X._pdl-datastream._tcp.local", "x.local", 9100), a("x.local", "10.0.0.5")});
    EXPECT_EQ(resolver.take(all).size(), 1U);
    EXPECT_TRUE(resolver.take(all).empty());
    const auto second = resolver.take(response({a("x.local", "10.0.0.6")}));
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(second[0].addresses.size(), 2U);
}

TEST(MdnsResolver, IgnoresOtherTypesQueriesAndWithdrawals) {
    MdnsResolver resolver(kType);
    dns::Record other = ptr("Web._http._tcp.local");
    other.name = name_from_text("_http._tcp.local");
    dns::Record goodbye = ptr("Gone._pdl-datastream._tcp.local");
    // In mDNS a TTL of 0 withdraws a record, so no SRV question may follow from it.
    goodbye.ttl = 0;
    EXPECT_TRUE(resolver.take(response({other, goodbye})).empty());
    EXPECT_TRUE(resolver.missing().empty());

    dns::Message query = response({ptr("Q._pdl-datastream._tcp.local")});
    // Clearing the response bit makes this a query, although its PTR would otherwise raise an SRV
    // question.
    query.flags = 0;
    EXPECT_TRUE(resolver.take(query).empty());
    EXPECT_TRUE(resolver.missing().empty());
}

}  // namespace
}  // namespace kestrane::printers
