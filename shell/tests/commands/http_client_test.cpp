/*
 * Drives perform_http_request over real loopback sockets and checks what comes back or how it
 * fails. A test builds a OneShotServer with a canned reply, points a request at its port and reads
 * the result; the server's worker thread records the request before it replies, so the test can
 * inspect it once the answer has arrived. The server takes a single connection, so an exchange
 * that must succeed needs a server of its own. The timeout rule and the slot counter are checked
 * without a socket.
 */
#include "commands/http/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/case_name.h"

namespace kestrane::commands {
namespace {

// A one-shot HTTP server on 127.0.0.1: takes one connection, reads the request
// head and body, and writes `reply` (or nothing, holding the connection, when
// `silent`).
class OneShotServer {
  public:
    // The socket is bound and listening before the worker starts and before the port can be read,
    // so a client that connects ahead of accept waits in the backlog instead of being refused.
    explicit OneShotServer(std::string reply, bool silent = false)
        : reply_(std::move(reply)), silent_(silent) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves sin_port at 0, which lets the kernel pick a free port;
        // getsockname below reads back the one it chose, so servers running side by side do not
        // clash over a fixed port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        worker_ = std::thread([this] { serve(); });
    }
    OneShotServer(const OneShotServer&) = delete;
    OneShotServer& operator=(const OneShotServer&) = delete;
    // The order matters: done_ releases a silent worker from its wait loop, and the shutdown wakes
    // a worker still blocked in accept when no client came. Joining first would hang in both
    // cases, and leaving out the join would end the program when the std::thread is destroyed.
    ~OneShotServer() {
        done_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        worker_.join();
    }

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] bool connected() const { return connected_; }
    // The string is not guarded: the worker appends to it until it starts to reply. Call this only
    // once the answer has arrived, when the worker no longer touches it.
    [[nodiscard]] std::string request() const { return request_; }

  private:
    void serve() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        connected_ = true;
        char buffer[4096];
        for (;;) {
            const auto head_end = request_.find("\r\n\r\n");
            if (head_end != std::string::npos) {
                const auto length_at = request_.find("Content-Length: ");
                // A request without the header is taken to have no body. The 16 is the length of
                // the searched text, so stoul starts at the digits and stops at the line end.
                const std::size_t length = length_at == std::string::npos
                                               ? 0
                                               : std::stoul(request_.substr(length_at + 16));
                // The 4 covers the CR LF CR LF that ends the head. With a head_end of 100 and the
                // four-byte body <E/>, the request is whole at 108 bytes.
                if (request_.size() >= head_end + 4 + length) {
                    break;
                }
            }
            const auto got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            request_.append(buffer, static_cast<std::size_t>(got));
        }
        // MSG_NOSIGNAL on both sends turns a write to a client that has already hung up, as one
        // may on reaching its cap or time-out, into an error return instead of a SIGPIPE that
        // would end the test program.
        if (silent_) {
            // What there is to say (perhaps only the head), then nothing more.
            ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            // Keeping the connection open is what makes the client wait: a close here would end
            // its read at once. The destructor's done_ is noticed within about 20 ms.
            while (!done_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        } else {
            ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        }
        ::close(connection);
    }

    std::string reply_;
    bool silent_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> done_ = false;
    std::atomic<bool> connected_ = false;
    std::string request_;
    std::thread worker_;
};

const context::UrlScope local_only{.allow = {"http://localhost:*", "http://127.0.0.1:*"},
                                   .deny = {}};

std::string answer_of(std::string_view body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body);
}

HttpRequest to(const std::string& url) {
    HttpRequest request;
    request.url = url;
    return request;
}

std::string loopback(int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::string text_of(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The answer comes back whole: status, headers, the final address and the body;
// the request carries the method, the headers and the body as given.
TEST(HttpClient, PostsTheBodyAndReadsTheWholeAnswer) {
    OneShotServer server(answer_of("<ENVELOPE>ok</ENVELOPE>"));
    const std::atomic<bool> cancelled = false;
    HttpRequest request = to(loopback(server.port()));
    // The method goes in as lower case while the request line below is expected to say POST, so
    // the client has to raise it.
    request.method = "post";
    request.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    request.body = {'<', 'E', '/', '>'};
    request.connect_timeout_ms = 15000;
    auto answer = perform_http_request(request, local_only, cancelled);
    ASSERT_TRUE(answer.ok()) << answer.error().message;
    EXPECT_EQ(answer.value().status, 200);
    EXPECT_EQ(answer.value().status_text, "OK");
    EXPECT_EQ(answer.value().url, request.url);
    EXPECT_EQ(text_of(answer.value().body), "<ENVELOPE>ok</ENVELOPE>");
    EXPECT_NE(std::find(answer.value().headers.begin(), answer.value().headers.end(),
                        std::pair<std::string, std::string>{"Content-Type", "text/xml"}),
              answer.value().headers.end());
    // rfind with position 0 can match only at the start, so this is a prefix test; the time-out
    // tests check their messages the same way.
    EXPECT_EQ(server.request().rfind("POST / HTTP/1.1\r\n", 0), 0U) << server.request();
    EXPECT_NE(server.request().find("Content-Type: text/xml; charset=utf-8\r\n"),
              std::string::npos);
    EXPECT_EQ(server.request().substr(server.request().size() - 4), "<E/>");
}

// "localhost" is reached on the loopback address even when nothing resolves it.
TEST(HttpClient, LocalhostReachesTheLoopbackServer) {
    OneShotServer server(answer_of("hello"));
    const std::atomic<bool> cancelled = false;
    auto answer = perform_http_request(
        to("http://localhost:" + std::to_string(server.port()) + "/"), local_only, cancelled);
    ASSERT_TRUE(answer.ok()) << answer.error().message;
    EXPECT_EQ(text_of(answer.value().body), "hello");
}

struct CapCase {
    std::size_t body_size;
    std::size_t cap;
    bool fits;
};

class HttpClientCap : public ::testing::TestWithParam<CapCase> {};

// A body up to the cap is read; one byte more ends the transfer with a message.
TEST_P(HttpClientCap, RefusesAnAnswerAboveTheCap) {
    const auto [size, cap, fits] = GetParam();
    OneShotServer server(answer_of(std::string(size, 'x')));
    const std::atomic<bool> cancelled = false;
    HttpRequest request = to(loopback(server.port()));
    request.max_response_bytes = cap;
    auto answer = perform_http_request(request, local_only, cancelled);
    if (fits) {
        ASSERT_TRUE(answer.ok()) << answer.error().message;
        EXPECT_EQ(answer.value().body.size(), size);
    } else {
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(answer.error().message,
                  "The answer is larger than " + std::to_string(cap) + " bytes.");
    }
}

// The pairs sit on the edge: 10 bytes under a cap of 10 pass and 11 do not. A cap of 0 still lets
// an empty body through, and the last case overshoots by 100000 bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, HttpClientCap,
                         ::testing::Values(CapCase{0, 0, true}, CapCase{10, 10, true},
                                           CapCase{11, 10, false}, CapCase{300000, 200000, false}),
                         [](const ::testing::TestParamInfo<CapCase>& info) {
                             return testing_support::case_name(
                                 info.index, "body_" + std::to_string(info.param.body_size) +
                                                 "_cap_" + std::to_string(info.param.cap));
                         });

// A server that takes the connection and never answers is given up after the
// whole exchange's time-out.
TEST(HttpClient, SilentServerEndsAtTheTimeOut) {
    OneShotServer server("", /*silent=*/true);
    const std::atomic<bool> cancelled = false;
    const auto started = std::chrono::steady_clock::now();
    HttpRequest request = to(loopback(server.port()));
    request.timeout_ms = 300;
    auto answer = perform_http_request(request, local_only, cancelled);
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error().message.rfind("The request failed: Timeout", 0), 0U)
        << answer.error().message;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// A server that answers the head and then sends nothing more ends at the
// low-speed limit, long before the whole exchange's time-out.
TEST(HttpClient, StalledAnswerEndsAtTheLowSpeedLimit) {
    // The head promises 1000 bytes and three follow, so the client stays waiting for the other
    // 997.
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nabc", /*silent=*/true);
    const std::atomic<bool> cancelled = false;
    const auto started = std::chrono::steady_clock::now();
    HttpRequest request = to(loopback(server.port()));
    request.timeout_ms = 60'000;
    request.low_speed_seconds = 1;
    auto answer = perform_http_request(request, local_only, cancelled);
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error().message.rfind("The request failed: Timeout", 0), 0U)
        << answer.error().message;
    // Both limits give the same message, so the elapsed time tells them apart: an end within 20 s
    // cannot come from the 60 s time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

struct TimeoutCase {
    std::optional<long> asked;
    long runs_under;
};

class HttpClientTimeout : public ::testing::TestWithParam<TimeoutCase> {};

// No request runs without a limit: none given is a minute, and ten minutes at most.
TEST_P(HttpClientTimeout, EveryExchangeHasATimeOut) {
    HttpRequest request;
    request.timeout_ms = GetParam().asked;
    EXPECT_EQ(effective_timeout_ms(request), GetParam().runs_under);
}

// An unset value and 0 both give the default, a value up to the maximum is kept, and anything
// above is cut to the maximum; max_timeout_ms and max_timeout_ms + 1 hold the two sides of that
// edge.
INSTANTIATE_TEST_SUITE_P(Limits, HttpClientTimeout,
                         ::testing::Values(TimeoutCase{std::nullopt, default_timeout_ms},
                                           TimeoutCase{0, default_timeout_ms},
                                           TimeoutCase{300, 300},
                                           TimeoutCase{max_timeout_ms, max_timeout_ms},
                                           TimeoutCase{max_timeout_ms + 1, max_timeout_ms},
                                           TimeoutCase{86'400'000, max_timeout_ms}),
                         [](const ::testing::TestParamInfo<TimeoutCase>& info) {
                             const auto& asked = info.param.asked;
                             return testing_support::case_name(
                                 info.index, asked ? std::to_string(*asked) + "_ms" : "unset");
                         });

// The answers held at once share one budget: one that would pass it is refused,
// and the bytes come back once the answer holding them is dropped.
TEST(HttpClient, AnswersHeldAtOnceShareOneBudget) {
    // Declared ahead of first, so the budget is destroyed after the response that gives its bytes
    // back to it.
    ByteBudget budget(100);
    const std::atomic<bool> cancelled = false;
    std::optional<HttpResponse> first;
    {
        OneShotServer server(answer_of(std::string(60, 'a')));
        HttpRequest request = to(loopback(server.port()));
        request.budget = &budget;
        auto answer = perform_http_request(request, local_only, cancelled);
        ASSERT_TRUE(answer.ok()) << answer.error().message;
        // Moving the response out carries its claim on 60 bytes past the end of the block, where
        // answer itself is destroyed.
        first.emplace(std::move(answer).value());
    }
    EXPECT_EQ(budget.held(), 60U);
    {
        OneShotServer server(answer_of(std::string(60, 'b')));
        HttpRequest request = to(loopback(server.port()));
        request.budget = &budget;
        auto answer = perform_http_request(request, local_only, cancelled);
        // 60 held and 60 more would make 120, above the budget of 100. The count after the block
        // is still 60, so the refused answer leaves no bytes charged.
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(answer.error().message,
                  "The answers held at once would pass 100 bytes; read or cancel one first.");
    }
    EXPECT_EQ(budget.held(), 60U);
    first.reset();
    EXPECT_EQ(budget.held(), 0U);
    {
        OneShotServer server(answer_of(std::string(60, 'c')));
        HttpRequest request = to(loopback(server.port()));
        request.budget = &budget;
        auto answer = perform_http_request(request, local_only, cancelled);
        ASSERT_TRUE(answer.ok()) << answer.error().message;
        EXPECT_EQ(text_of(answer.value().body), std::string(60, 'c'));
    }
    EXPECT_EQ(budget.held(), 0U);
}

// A refused try leaves the count alone: after three tries on two slots taken() is 2, and one
// give_back makes room for exactly one more.
TEST(HttpClient, RequestSlotsRefuseOneMoreThanTheCap) {
    RequestSlots slots(2);
    EXPECT_TRUE(slots.try_take());
    EXPECT_TRUE(slots.try_take());
    EXPECT_FALSE(slots.try_take());
    EXPECT_EQ(slots.taken(), 2);
    slots.give_back();
    EXPECT_TRUE(slots.try_take());
    EXPECT_FALSE(slots.try_take());
}

// Nothing listening: the failure names the refused connection.
TEST(HttpClient, ClosedPortIsReportedAsAFailedRequest) {
    int port = 0;
    {
        OneShotServer gone(answer_of(""));
        port = gone.port();
        // The one connection it takes lets it end; afterwards the port is closed.
        const std::atomic<bool> cancelled = false;
        (void)perform_http_request(to(loopback(port)), local_only, cancelled);
    }
    const std::atomic<bool> cancelled = false;
    HttpRequest request = to(loopback(port));
    request.connect_timeout_ms = 15000;
    auto answer = perform_http_request(request, local_only, cancelled);
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error().message, "The request failed: Couldn't connect to server");
}

// An address the scope does not admit is refused before any connection.
TEST(HttpClient, AddressOutsideTheScopeIsNeverContacted) {
    OneShotServer server(answer_of("no"));
    const std::atomic<bool> cancelled = false;
    for (const std::string& url :
         {"http://127.0.0.2:" + std::to_string(server.port()) + "/",
          "https://127.0.0.1:" + std::to_string(server.port()) + "/",
          "http://localhost:" + std::to_string(server.port()) + "@127.0.0.2/"}) {
        auto answer = perform_http_request(to(url), local_only, cancelled);
        ASSERT_FALSE(answer.ok()) << url;
        EXPECT_NE(answer.error().message.find("outside the allowed addresses"), std::string::npos)
            << answer.error().message;
    }
    EXPECT_FALSE(server.connected());
}

}  // namespace
}  // namespace kestrane::commands
