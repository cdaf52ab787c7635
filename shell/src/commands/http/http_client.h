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

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::vector<std::uint8_t> body;
    std::optional<long> connect_timeout_ms;
    std::optional<long> timeout_ms;       // the whole exchange; no limit when absent
    std::optional<int> max_redirections;  // 20 when absent
    std::size_t max_response_bytes = default_max_response_bytes;
};

struct HttpResponse {
    int status = 0;
    std::string status_text;
    std::string url;  // the final address
    HttpHeaders headers;
    std::vector<std::uint8_t> body;
};

// An HTTP token (RFC 9110): one or more of the letters, digits and
// !#$%&'*+-.^_`|~. A request method must be one.
bool is_http_token(std::string_view text);

// Blocks until the answer is in, the request fails, or `cancelled` is set.
// No proxy is used: the scope only admits this computer, and "localhost" is
// always reached on the loopback addresses, whatever the resolver says.
Result<HttpResponse> perform_http_request(const HttpRequest& request,
                                          const context::UrlScope& scope,
                                          const std::atomic<bool>& cancelled);

}  // namespace kestrane::commands
