// The HTTP client pages use for servers on this computer: one request at a
// time per call, redirects followed here so that every address on the way is
// checked against the scope before anything is sent to it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/url_pattern.h"
#include "core/result.h"

namespace kestrane::commands {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// An answer's body is held in memory whole, so it is capped.
constexpr std::size_t default_max_response_bytes = std::size_t{64} * 1024 * 1024;
// A request without a time-out of its own ends after a minute, and none lasts
// longer than ten: a server that never answers must not hold a thread for ever.
constexpr long default_timeout_ms = 60'000;
constexpr long max_timeout_ms = 600'000;
constexpr long default_connect_timeout_ms = 10'000;
// An exchange that moves less than a byte a second over this many seconds ends.
constexpr long default_low_speed_seconds = 30;
// The answers of all requests together held in memory at once.
constexpr std::size_t max_answer_bytes_held = std::size_t{128} * 1024 * 1024;
// Requests under way at once; one more is refused, not queued.
constexpr int max_requests_in_flight = 16;

// Bytes of answers held in memory, shared by every request (any thread).
class ByteBudget {
  public:
    explicit ByteBudget(std::size_t cap) : cap_(cap) {}
    ByteBudget(const ByteBudget&) = delete;
    ByteBudget& operator=(const ByteBudget&) = delete;
    ByteBudget(ByteBudget&&) = delete;
    ByteBudget& operator=(ByteBudget&&) = delete;
    ~ByteBudget() = default;

    // False, taking nothing, when the bytes would pass the cap.
    bool take(std::size_t bytes);
    void give_back(std::size_t bytes);
    [[nodiscard]] std::size_t held() const { return held_.load(); }
    [[nodiscard]] std::size_t cap() const { return cap_; }

  private:
    const std::size_t cap_;
    std::atomic<std::size_t> held_ = 0;
};

// Bytes taken from a budget, given back when this is dropped.
class HeldBytes {
  public:
    HeldBytes() = default;
    HeldBytes(ByteBudget* budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {}
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;
    HeldBytes(HeldBytes&& other) noexcept
        : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}
    HeldBytes& operator=(HeldBytes&& other) noexcept {
        if (this != &other) {
            release();
            budget_ = std::exchange(other.budget_, nullptr);
            bytes_ = std::exchange(other.bytes_, 0);
        }
        return *this;
    }
    ~HeldBytes() { release(); }

  private:
    void release() {
        if (budget_ != nullptr) {
            budget_->give_back(bytes_);
        }
        budget_ = nullptr;
        bytes_ = 0;
    }

    ByteBudget* budget_ = nullptr;
    std::size_t bytes_ = 0;
};

// Places for requests under way (any thread).
class RequestSlots {
  public:
    explicit RequestSlots(int cap) : cap_(cap) {}
    // False when every place is taken.
    bool try_take();
    void give_back();
    [[nodiscard]] int taken() const { return taken_.load(); }

  private:
    const int cap_;
    std::atomic<int> taken_ = 0;
};

// The budget and the places the pages' requests share.
ByteBudget& answer_budget();
RequestSlots& request_slots();

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::vector<std::uint8_t> body;
    std::optional<long> connect_timeout_ms;  // `default_connect_timeout_ms` when absent
    std::optional<long> timeout_ms;          // the whole exchange, redirects included; see above
    std::optional<int> max_redirections;     // 20 when absent
    std::size_t max_response_bytes = default_max_response_bytes;
    long low_speed_seconds = default_low_speed_seconds;
    ByteBudget* budget = nullptr;  // none: only `max_response_bytes` holds
};

// The time-out an exchange runs under: the request's own, at most
// `max_timeout_ms`, else `default_timeout_ms`.
long effective_timeout_ms(const HttpRequest& request);

struct HttpResponse {
    int status = 0;
    std::string status_text;
    std::string url;  // the final address
    HttpHeaders headers;
    std::vector<std::uint8_t> body;
    HeldBytes held;  // the body's share of the request's budget
};

// An HTTP token (RFC 9110): one or more of the letters, digits and
// !#$%&'*+-.^_`|~. A request method must be one.
bool is_http_token(std::string_view text);

// Blocks until the answer is in, the request fails, its time runs out, it
// moves too slowly, or `cancelled` is set.
// No proxy is used: the scope only admits this computer, and "localhost" is
// always reached on the loopback addresses, whatever the resolver says.
Result<HttpResponse> perform_http_request(const HttpRequest& request,
                                          const context::UrlScope& scope,
                                          const std::atomic<bool>& cancelled);

}  // namespace kestrane::commands
