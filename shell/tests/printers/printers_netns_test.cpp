// The printer commands' work against real sockets: run as root inside the
// shop namespace that scripts/netns/printers-lab.sh builds, with stand-in
// printers (fake_escpos_printer) and two independent mDNS responders
// (avahi-daemon in p1, mdnsd in p2) on the same bridge.
#include <ifaddrs.h>
#include <netinet/in.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "printers/address_rules.h"
#include "printers/discovery.h"
#include "printers/printer_connection.h"
#include "printers/printer_identity.h"
#include "printers/printer_json.h"

namespace kestrane::printers {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The lab's addresses (scripts/netns/printers-lab.sh).
constexpr const char* kShop = "10.77.0.10";
constexpr const char* kPrinter1 = "10.77.0.21";
constexpr const char* kSwitchedOff = "10.77.0.99";

// What follows every receipt: the status query (DLE EOT 1) that confirms it was taken.
const std::string kStatusQuery = "\x10\x04\x01";

fs::path received_dir() {
    const char* dir = std::getenv("KESTRANE_LAB_RECEIVED");
    return dir != nullptr ? fs::path(dir) : fs::path();
}

// Checks the host and port as the command does, then runs the job.
Result<void> send(const std::string& host, std::uint16_t port, std::vector<std::uint8_t> data) {
    const auto address = check_printer_address(host, port);
    if (!address) {
        return address.error();
    }
    return send_to_printer(address.value(), port, std::move(data));
}

Result<PrinterIdentity> identify(const std::string& host, std::uint16_t port) {
    const auto address = check_printer_address(host, port);
    if (!address) {
        return address.error();
    }
    return identify_printer(address.value(), port);
}

std::set<fs::path> recorded(std::uint16_t port) {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(received_dir())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::to_string(port) + "-") && name.ends_with(".bin")) {
            files.insert(entry.path());
        }
    }
    return files;
}

// Waits for the stand-in printer to record one more connection on the port
// than `before` and answers that recording.
std::string next_recording(std::uint16_t port, const std::set<fs::path>& before) {
    for (int i = 0; i < 100; ++i) {
        for (const auto& file : recorded(port)) {
            if (before.count(file) == 0) {
                std::ifstream in(file, std::ios::binary);
                return {std::istreambuf_iterator<char>(in), {}};
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the printer recorded nothing on port " << port;
    return {};
}

class PrinterLab : public testing::Test {
  protected:
    void SetUp() override {
        if (received_dir().empty()) {
            GTEST_SKIP() << "runs inside the printer lab (scripts/suites/50-printers-netns.sh)";
        }
    }
};

TEST_F(PrinterLab, SendDeliversEveryByteUnchanged) {
    std::vector<std::uint8_t> receipt(4096);
    for (std::size_t i = 0; i < receipt.size(); ++i) {
        receipt[i] = static_cast<std::uint8_t>((i * 7 + i / 256) % 256);
    }
    const auto before = recorded(9104);
    const auto sent = send(std::string(" ") + kPrinter1 + "\t", 9104, receipt);
    ASSERT_TRUE(sent) << sent.error().message;
    const std::string got = next_recording(9104, before);
    EXPECT_EQ(got, std::string(receipt.begin(), receipt.end()) + kStatusQuery);
}

TEST_F(PrinterLab, EmptyReceiptConnectsAndClosesWithoutBytes) {
    const auto before = recorded(9104);
    const auto sent = send(kPrinter1, 9104, {});
    ASSERT_TRUE(sent) << sent.error().message;
    EXPECT_EQ(next_recording(9104, before), "");
}

TEST_F(PrinterLab, PrinterThatClosesAtOnceStopsTakingTheReceipt) {
    const auto sent = send(kPrinter1, 9105, std::vector<std::uint8_t>(8 << 20, 0x41));
    ASSERT_FALSE(sent);
    EXPECT_TRUE(sent.error().message.starts_with("The printer stopped taking the receipt: "))
        << sent.error().message;
}

// Bytes in the local socket buffer are not a printed receipt: a printer that
// accepts and never reads, and one that resets after 300 bytes, both fail a
// receipt small enough to fit in the buffers; one that answers the status query
// (9100) and one that reads to the end and closes (9104) print it.
struct ConfirmCase {
    const char* name;
    std::uint16_t port;
    bool printed;
};

class PrinterLabConfirm : public PrinterLab, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(PrinterLabConfirm, OnlyAReceiptThePrinterTookCountsAsPrinted) {
    const auto start = Clock::now();
    const auto sent = send(kPrinter1, GetParam().port, std::vector<std::uint8_t>(1200, 0x41));
    const auto elapsed = Clock::now() - start;
    if (GetParam().printed) {
        ASSERT_TRUE(sent) << sent.error().message;
        return;
    }
    ASSERT_FALSE(sent);
    EXPECT_TRUE(sent.error().message.starts_with("The printer did not confirm the receipt: ") ||
                sent.error().message.starts_with("The printer stopped taking the receipt: "))
        << sent.error().message;
    EXPECT_LT(elapsed, std::chrono::milliseconds(8000));
}

INSTANTIATE_TEST_SUITE_P(Printers, PrinterLabConfirm,
                         testing::Values(ConfirmCase{"AnswersItsStatus", 9100, true},
                                         ConfirmCase{"ReadsToTheEndAndCloses", 9104, true},
                                         ConfirmCase{"NeverReads", 9106, false},
                                         ConfirmCase{"ResetsAfter300Bytes", 9108, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The write time-out cases run apart from the others (the suite starts them
// in parallel). The 10 s are one deadline for the whole blocked send: a
// printer that stops reading, and one that keeps taking a few bytes at a
// time, both end a large send 10 s after it began, never 10 s per write
// (that took 20 s for the first and for ever for the second).
struct WriteTimeOutCase {
    const char* name;
    std::uint16_t port;
};

class PrinterLabWriteTimeOut : public PrinterLab,
                               public testing::WithParamInterface<WriteTimeOutCase> {};

TEST_P(PrinterLabWriteTimeOut, LargeSendFailsWithinTheWriteTimeOut) {
    const auto start = Clock::now();
    const auto sent = send(kPrinter1, GetParam().port, std::vector<std::uint8_t>(16 << 20, 0x42));
    const auto elapsed = Clock::now() - start;
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error().message,
              "The printer stopped taking the receipt: " + std::string(std::strerror(EAGAIN)));
    EXPECT_GE(elapsed, std::chrono::milliseconds(9900));
    EXPECT_LT(elapsed, std::chrono::milliseconds(12000));
}

// 9106 never reads; 9107 reads 256 bytes every 100 ms.
INSTANTIATE_TEST_SUITE_P(SlowPrinters, PrinterLabWriteTimeOut,
                         testing::Values(WriteTimeOutCase{"Stalled", 9106},
                                         WriteTimeOutCase{"Trickling", 9107}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterLab, SwitchedOffPrinterDoesNotAnswerWithinAboutThreeSeconds) {
    for (const bool identifying : {false, true}) {
        const auto start = Clock::now();
        const std::string message = identifying
                                        ? identify(kSwitchedOff, 9100).error().message
                                        : send(kSwitchedOff, 9100, {1, 2, 3}).error().message;
        const auto elapsed = Clock::now() - start;
        EXPECT_TRUE(message.starts_with("The printer at 10.77.0.99 did not answer: ")) << message;
        EXPECT_EQ(message.find("9100"), std::string::npos) << message;
        EXPECT_LT(elapsed, std::chrono::milliseconds(3500));
    }
}

TEST_F(PrinterLab, ClosedPortAnswersTheSystemsRefusal) {
    const auto sent = send("10.77.0.23", 9107, {1});
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error().message, "The printer at 10.77.0.23 did not answer: " +
                                        std::string(std::strerror(ECONNREFUSED)));
}

TEST_F(PrinterLab, AddressRulesComeBeforeAnyConnection) {
    EXPECT_EQ(send(kPrinter1, 9110, {1}).error().message,
              "Port 9110 is not a printer port (9100\u20139109).");
    EXPECT_EQ(send("printer.local", 9100, {1}).error().message,
              "\"printer.local\" is not a printer address on this network.");
    EXPECT_EQ(identify("8.8.4.4", 9100).error().message,
              "8.8.4.4 is not on the shop's own network.");
}

struct IdentityCase {
    std::string name;
    std::uint16_t port;
    PrinterIdentity expected;
};

class PrinterLabIdentity : public PrinterLab, public testing::WithParamInterface<IdentityCase> {};

TEST_P(PrinterLabIdentity, AnswersTheCleanedReplies) {
    const auto identity = identify(kPrinter1, GetParam().port);
    ASSERT_TRUE(identity) << identity.error().message;
    EXPECT_EQ(to_json(identity.value()), to_json(GetParam().expected));
}

std::string long_reply_letters(int from, int to) {
    std::string letters;
    for (int i = from; i < to; ++i) {
        letters.push_back(static_cast<char>('A' + i % 26));
    }
    return letters;
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterLabIdentity,
    testing::Values(IdentityCase{"UnderscoreAndNul", 9100, {"Kestrel Print", "KP-80 II"}},
                    // 100 bytes without a NUL: the maker is cut at 80 bytes; the other 20
                    // arrive first in the model's reply, before "_Long Model".
                    IdentityCase{
                        "LongerThan80Bytes",
                        9101,
                        {long_reply_letters(0, 79), long_reply_letters(79, 99) + "_Long Model"}},
                    IdentityCase{"OnlyControlBytes", 9102, {std::nullopt, std::nullopt}},
                    // The maker's reply comes after its 800 ms and is read as the model's.
                    IdentityCase{"ReplyAfterTheDeadline", 9103, {std::nullopt, "Slow Maker"}},
                    IdentityCase{"Silence", 9104, {std::nullopt, std::nullopt}},
                    IdentityCase{"EarlyClose", 9105, {std::nullopt, std::nullopt}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PrinterLab, BothRespondersAreHeardByTheBrowse) {
    std::set<std::string> found;
    for (const auto& record : browse_mdns_printers()) {
        found.insert(to_json(record));
    }
    const std::set<std::string> expected{
        R"({"host":"10.77.0.21","port":9100,"name":"Front Desk","source":"mdns"})",
        R"({"host":"10.77.0.21","port":9102,"name":"Kitchen","source":"mdns"})",
        R"({"host":"10.77.0.21","port":631,"name":"Back Office","source":"mdns"})",
        R"({"host":"10.77.0.22","port":9101,"name":"Bar Printer","source":"mdns"})"};
    EXPECT_EQ(found, expected);
}

TEST_F(PrinterLab, SweepProbesTheOwnSlash24InBatchesOf64) {
    std::vector<std::size_t> batch_sizes;
    std::vector<Ipv4Address> probed;
    const auto swept = sweep_local_network([&](std::span<const Ipv4Address> batch) {
        batch_sizes.push_back(batch.size());
        probed.insert(probed.end(), batch.begin(), batch.end());
    });
    ASSERT_TRUE(swept) << swept.error().message;
    EXPECT_EQ(batch_sizes, (std::vector<std::size_t>{64, 64, 64, 61}));
    ASSERT_EQ(probed.size(), 253U);
    EXPECT_EQ(probed.front().to_string(), "10.77.0.1");
    EXPECT_EQ(probed.back().to_string(), "10.77.0.254");
    EXPECT_EQ(std::count(probed.begin(), probed.end(), *parse_dotted_ipv4(kShop)), 0);
    std::vector<std::string> answered;
    for (const auto& address : swept.value()) {
        answered.push_back(address.to_string());
    }
    EXPECT_EQ(answered, (std::vector<std::string>{"10.77.0.21", "10.77.0.22", "10.77.0.23"}));
}

TEST_F(PrinterLab, DiscoveryMergesBrowseAndSweep) {
    const auto start = Clock::now();
    const auto printers = discover_printers();
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_TRUE(printers) << printers.error().message;
    EXPECT_EQ(to_json(printers.value()),
              R"([{"host":"10.77.0.21","port":9100,"name":"Front Desk","source":"mdns+sweep"},)"
              R"({"host":"10.77.0.21","port":9102,"name":"Kitchen","source":"mdns"},)"
              R"({"host":"10.77.0.22","port":9100,"name":null,"source":"sweep"},)"
              R"({"host":"10.77.0.22","port":9101,"name":"Bar Printer","source":"mdns"},)"
              R"({"host":"10.77.0.23","port":9100,"name":null,"source":"sweep"}])");
    RecordProperty("discovery_seconds", std::to_string(elapsed));
}

TEST_F(PrinterLab, ConcurrentSendsToOnePrinterEachUseTheirOwnConnection) {
    const auto before = recorded(9104);
    std::vector<std::thread> senders;
    std::vector<int> ok(4, 0);
    for (int i = 0; i < 4; ++i) {
        senders.emplace_back([i, &ok] {
            ok[i] = send(kPrinter1, 9104, std::vector<std::uint8_t>(1000, 'a' + i)).ok() ? 1 : 0;
        });
    }
    for (auto& t : senders) {
        t.join();
    }
    EXPECT_EQ(ok, (std::vector<int>{1, 1, 1, 1}));
    for (int i = 0; i < 100 && recorded(9104).size() < before.size() + 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::multiset<std::string> bodies;
    for (const auto& file : recorded(9104)) {
        if (before.count(file) == 0) {
            std::ifstream in(file, std::ios::binary);
            bodies.insert({std::istreambuf_iterator<char>(in), {}});
        }
    }
    std::multiset<std::string> expected;
    for (int i = 0; i < 4; ++i) {
        expected.insert(std::string(1000, static_cast<char>('a' + i)) + kStatusQuery);
    }
    EXPECT_EQ(bodies, expected);
}

// Refuses to run anywhere but in the lab's shop namespace: loopback and the
// one link into the bridge, with the shop's address only.
bool inside_the_shop_namespace() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool isolated = true;
    bool has_shop_address = false;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const std::string name = entry->ifa_name;
        if (name != "lo" && name != "eth0") {
            isolated = false;
        }
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET && name == "eth0") {
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            has_shop_address =
                Ipv4Address::from_uint(ntohl(in->sin_addr.s_addr)).to_string() == kShop;
        }
    }
    freeifaddrs(list);
    return isolated && has_shop_address;
}

}  // namespace
}  // namespace kestrane::printers

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv("KESTRANE_LAB_RECEIVED") != nullptr &&
        !kestrane::printers::inside_the_shop_namespace()) {
        std::cerr
            << "printers_netns_tests: not inside the lab's shop namespace; refusing to probe\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
