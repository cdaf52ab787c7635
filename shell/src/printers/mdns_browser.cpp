/*
 * Finds services in steps: a PTR answer names an instance, its SRV record gives the port and host,
 * and the host's A records give the addresses. MdnsServiceBrowser runs the loop inside
 * next_resolved: it sends the questions that are due, waits for a packet and passes the parsed
 * message to MdnsResolver, which remembers what was learnt and tells what is still missing. browse
 * must succeed before next_resolved can find anything. Questions go out and packets are read while
 * a caller waits there, not between calls.
 */
#include "printers/mdns_browser.h"

#include <algorithm>

namespace kestrane::printers {

namespace {

// Repeats of the browse question within one browse: at once, then after 1 s.
constexpr int kBrowseQueries = 2;
constexpr std::chrono::milliseconds kBrowseQueryInterval{1000};
// A question about one missing record is not repeated sooner than this.
constexpr std::chrono::milliseconds kResolveRetry{500};

// The type keeps questions about one name apart: the A question for "printer.local" becomes
// "1/7:printer5:local".
std::string question_key(const dns::Question& question) {
    return std::to_string(question.type) + "/" + dns::name_key(question.name);
}

}  // namespace

// Goes over the records twice, because a message may carry an SRV record ahead of the PTR record
// that introduces its instance.
std::vector<ResolvedService> MdnsResolver::take(const dns::Message& message) {
    if (!message.is_response()) {
        return {};
    }
    for (const dns::Record& record : message.records) {
        // A time to live of zero withdraws a record; printers that leave are
        // simply not reported again.
        if (record.klass != dns::kClassIn || record.ttl == 0) {
            continue;
        }
        if (record.type == dns::kTypePtr && dns::same_name(record.name, service_type_)) {
            const std::string key = dns::name_key(record.target);
            // A repeated answer keeps the first entry, with the host and port already learnt and
            // the spelling first heard.
            if (instances_.find(key) == instances_.end()) {
                instances_.emplace(key, Instance{record.target, std::nullopt, 0, std::nullopt});
                order_.push_back(key);
            }
        }
    }
    for (const dns::Record& record : message.records) {
        if (record.klass != dns::kClassIn || record.ttl == 0) {
            continue;
        }
        if (record.type == dns::kTypeSrv) {
            const auto found = instances_.find(dns::name_key(record.name));
            if (found != instances_.end()) {
                found->second.host = record.target;
                found->second.port = record.port;
            }
        } else if (record.type == dns::kTypeA && record.address) {
            // Kept even for hosts that no instance has named yet, so an address that arrives
            // before its SRV record need not be asked for.
            auto& addresses = hosts_[dns::name_key(record.name)];
            if (std::find(addresses.begin(), addresses.end(), *record.address) == addresses.end()) {
                addresses.push_back(*record.address);
            }
        }
    }
    std::vector<ResolvedService> resolved;
    // Looks at all known instances, as one new address can complete several that share a host.
    for (const std::string& key : order_) {
        Instance& instance = instances_.at(key);
        if (!instance.host) {
            continue;
        }
        const auto addresses = hosts_.find(dns::name_key(*instance.host));
        if (addresses == hosts_.end() || addresses->second.empty()) {
            continue;
        }
        ResolvedService service{dns::name_to_text(instance.name), instance.port, addresses->second};
        // An instance not yet reported differs from any service, so it goes out once; after that
        // only a changed port or address list sends it again.
        if (instance.reported != service) {
            instance.reported = service;
            resolved.push_back(std::move(service));
        }
    }
    return resolved;
}

std::vector<dns::Question> MdnsResolver::missing() const {
    std::vector<dns::Question> questions;
    for (const std::string& key : order_) {
        const Instance& instance = instances_.at(key);
        if (!instance.host) {
            questions.push_back({instance.name, dns::kTypeSrv, dns::kClassIn});
            continue;
        }
        const auto addresses = hosts_.find(dns::name_key(*instance.host));
        if (addresses == hosts_.end() || addresses->second.empty()) {
            questions.push_back({*instance.host, dns::kTypeA, dns::kClassIn});
        }
    }
    return questions;
}

Result<MdnsServiceBrowser> MdnsServiceBrowser::start() {
    auto socket = net::MdnsSocket::open();
    if (!socket) {
        return socket.error();
    }
    return MdnsServiceBrowser(std::move(socket).value());
}

Result<void> MdnsServiceBrowser::browse(std::string_view service_type) {
    service_type_ = dns::name_from_text(service_type);
    if (service_type_.empty()) {
        return Error{"no service type to browse"};
    }
    resolver_.emplace(service_type_);
    // Nothing is sent here: the first question becomes due now and goes out when next_resolved is
    // called.
    next_browse_query_ = Clock::now();
    return success();
}

void MdnsServiceBrowser::ask_what_is_missing(Clock::time_point now) {
    std::vector<dns::Question> questions;
    if (browse_queries_sent_ < kBrowseQueries && now >= next_browse_query_) {
        questions.push_back({service_type_, dns::kTypePtr, dns::kClassIn});
        ++browse_queries_sent_;
        next_browse_query_ = now + kBrowseQueryInterval;
    }
    for (dns::Question& question : resolver_->missing()) {
        const std::string key = question_key(question);
        const auto asked = last_asked_.find(key);
        if (asked != last_asked_.end() && now - asked->second < kResolveRetry) {
            continue;
        }
        last_asked_[key] = now;
        questions.push_back(std::move(question));
    }
    if (!questions.empty()) {
        socket_.send_to_group(dns::build_query(questions));
    }
}

std::optional<ResolvedService> MdnsServiceBrowser::next_resolved(Clock::time_point deadline) {
    if (!resolver_) {
        return std::nullopt;
    }
    for (;;) {
        // Services already resolved are handed out first, even when the deadline has passed.
        if (!ready_.empty()) {
            ResolvedService service = std::move(ready_.front());
            ready_.pop_front();
            return service;
        }
        const auto now = Clock::now();
        if (now >= deadline) {
            return std::nullopt;
        }
        ask_what_is_missing(now);
        // Sleeps until the earliest thing to do. With the first PTR question sent at 0 ms and a
        // deadline at 2500 ms, the wait ends at 1000 ms for the repeat, or at 500 ms when a record
        // is missing.
        auto wake = deadline;
        if (browse_queries_sent_ < kBrowseQueries) {
            wake = std::min(wake, next_browse_query_);
        }
        if (!resolver_->missing().empty()) {
            wake = std::min(wake, now + kResolveRetry);
        }
        // Rounded up, since a remainder of 0.4 ms cut to zero would wake before anything is due.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now);
        const auto packet = socket_.receive(std::max(wait, std::chrono::milliseconds{1}));
        if (!packet) {
            continue;
        }
        // A malformed packet is dropped and the wait goes on. One message may resolve several
        // services; the queue keeps the rest for later calls.
        if (const auto message = dns::parse_message(*packet)) {
            for (ResolvedService& service : resolver_->take(*message)) {
                ready_.push_back(std::move(service));
            }
        }
    }
}

void MdnsServiceBrowser::shutdown() {
    socket_.close();
}

}  // namespace kestrane::printers
