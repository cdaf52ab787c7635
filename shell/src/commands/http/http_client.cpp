/*
 * Performs HTTP requests with libcurl, limited by an address scope, a deadline, a size per answer
 * and a byte budget shared between answers. perform_http_request follows redirects itself, with a
 * new curl handle and a new Exchange for each hop, so every address passes the scope first. The
 * curl callbacks fill the Exchange and stop the transfer on cancellation or a passed limit. Budget
 * bytes go back when an Exchange ends, unless the finished response has taken them over. The
 * budget and the request slots are atomic counters, so threads can share them without a lock.
 */
#include "commands/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <utility>

namespace kestrane::commands {
namespace {

// Counts redirects followed, not requests: 20 redirects mean up to 21 requests, and a redirect in
// the 21st answer is an error.
constexpr int default_redirect_limit = 20;

// The state of one hop. curl holds its address as callback data during the transfer, and a copy
// would return the same budget bytes twice, so it can be neither copied nor moved.
struct Exchange {
    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    Exchange(Exchange&&) = delete;
    Exchange& operator=(Exchange&&) = delete;
    // Bytes of an answer that is not handed on (an error, a redirect) go back.
    ~Exchange() {
        if (budget != nullptr && taken > 0) {
            budget->give_back(taken);
        }
    }
    // The body's bytes, from now on held by the answer.
    HeldBytes hand_on() { return {budget, std::exchange(taken, 0)}; }

    const std::atomic<bool>* cancelled = nullptr;
    std::size_t max_body = default_max_response_bytes;
    ByteBudget* budget = nullptr;
    // Bytes drawn from the budget and still owed to it; hand_on sets this to zero so that the
    // destructor returns nothing.
    std::size_t taken = 0;
    // curl reports a stopped write with one general error, so these two flags keep the actual
    // cause for the message.
    bool too_large = false;
    bool over_budget = false;
    int status = 0;
    std::string status_text;
    HttpHeaders headers;
    std::vector<std::uint8_t> body;
};

std::string trim(std::string text) {
    // Takes an unsigned char because std::isspace is undefined for negative values, which a plain
    // char above 127 can have.
    const auto not_space = [](unsigned char c) { return std::isspace(c) == 0; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), not_space));
    text.erase(std::find_if(text.rbegin(), text.rend(), not_space).base(), text.end());
    return text;
}

// Every status line starts a new set of headers, so interim answers (100
// Continue) leave nothing behind.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    const std::string line = trim(std::string(data, size * count));
    if (line.rfind("HTTP/", 0) == 0) {
        exchange->headers.clear();
        // In `HTTP/1.1 404 Not Found` the spaces are at 8 and 12, so the text from 13 on is `Not
        // Found`. Without a second space the text stays empty.
        const auto first = line.find(' ');
        const auto second =
            first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
        exchange->status_text = second == std::string::npos ? "" : line.substr(second + 1);
    } else if (const auto colon = line.find(':'); colon != std::string::npos) {
        exchange->headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    // Compared by subtraction so that the sum cannot overflow. The body never exceeds max_body,
    // because each earlier piece passed this same test.
    if (size * count > exchange->max_body - exchange->body.size()) {
        exchange->too_large = true;
        return 0;  // ends the transfer
    }
    if (exchange->budget != nullptr) {
        // Bytes are reserved before the body grows, so a refused piece is never stored.
        if (!exchange->budget->take(size * count)) {
            exchange->over_budget = true;
            return 0;
        }
        exchange->taken += size * count;
    }
    exchange->body.insert(exchange->body.end(), data, data + size * count);
    return size * count;
}

// curl calls this during the transfer even when no data arrives, so a silent server does not hold
// up a cancellation. A result other than 0 aborts the transfer.
int on_progress(void* user, curl_off_t /*download_total*/, curl_off_t /*downloaded*/,
                curl_off_t /*upload_total*/, curl_off_t /*uploaded*/) {
    return static_cast<Exchange*>(user)->cancelled->load() ? 1 : 0;
}

// Other 3xx codes, such as 304, count as ordinary answers and go back to the caller.
bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

bool ByteBudget::take(std::size_t bytes) {
    std::size_t held = held_.load();
    do {
        // The held amount never passes the cap, so the subtraction cannot wrap. With a cap of 100
        // and 70 held, 30 more are accepted and 31 refused. If another thread changes the counter
        // first, the exchange reloads `held` and the test runs again.
        if (bytes > cap_ - held) {
            return false;
        }
    } while (!held_.compare_exchange_weak(held, held + bytes));
    return true;
}

void ByteBudget::give_back(std::size_t bytes) {
    held_.fetch_sub(bytes);
}

// Does not wait for a free slot: at the cap it returns false at once. Each success must be matched
// by one give_back, or the slot stays taken.
bool RequestSlots::try_take() {
    int taken = taken_.load();
    do {
        if (taken >= cap_) {
            return false;
        }
    } while (!taken_.compare_exchange_weak(taken, taken + 1));
    return true;
}

void RequestSlots::give_back() {
    taken_.fetch_sub(1);
}

ByteBudget& answer_budget() {
    // Created on first use and shared by the whole process, so the cap covers all callers
    // together.
    static ByteBudget budget(max_answer_bytes_held);
    return budget;
}

RequestSlots& request_slots() {
    static RequestSlots slots(max_requests_in_flight);
    return slots;
}

long effective_timeout_ms(const HttpRequest& request) {
    // A missing, zero or negative timeout becomes the default, so no request runs without a limit;
    // larger values are cut to the maximum.
    if (!request.timeout_ms || *request.timeout_ms <= 0) {
        return default_timeout_ms;
    }
    return std::min(*request.timeout_ms, max_timeout_ms);
}

bool is_http_token(std::string_view text) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [marks](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // The limit to ASCII comes first because std::isalnum depends on the locale and could
        // accept higher bytes. `x-id` passes; `x id` and the empty string do not.
        return byte < 0x80 && (std::isalnum(byte) != 0 || marks.find(c) != std::string_view::npos);
    });
}

// Blocks the calling thread until the answer is complete or has failed. `cancelled` must outlive
// the call, since the progress callback reads it throughout.
Result<HttpResponse> perform_http_request(const HttpRequest& request,
                                          const context::UrlScope& scope,
                                          const std::atomic<bool>& cancelled) {
    // Runs once per process; a failure is remembered, and every later request fails too.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) {
        return Error{"The HTTP client could not start."};
    }
    std::string method = request.method.empty() ? "GET" : request.method;
    std::transform(method.begin(), method.end(), method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Method, body and address are copies because a redirect may change them for the next hop.
    std::vector<std::uint8_t> body = request.body;
    std::string url = request.url;
    const int limit = request.max_redirections.value_or(default_redirect_limit);
    // One deadline covers all hops: with 30 seconds allowed and 12 spent on a redirect, the next
    // hop has 18 left.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(effective_timeout_ms(request));

    for (int redirects = 0;; ++redirects) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        // Must return here, because curl reads a timeout of 0 as no timeout at all.
        if (left <= 0) {
            return Error{"The request failed: Timeout was reached"};
        }
        // Repeated for each hop, so a redirect cannot lead from an admitted address to one outside
        // the scope.
        auto admitted = context::admit(scope, url);
        if (!admitted) {
            return Error{redirects == 0
                             ? admitted.error().message
                             : "Redirected to a refused address: " + admitted.error().message};
        }
        const std::string target = admitted.value().text();

        std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
        if (!curl) {
            return Error{"The HTTP client could not start."};
        }
        Exchange exchange;
        exchange.cancelled = &cancelled;
        exchange.max_body = request.max_response_bytes;
        exchange.budget = request.budget;
        std::unique_ptr<curl_slist, ListDeleter> header_list;
        for (const auto& [name, value] : request.headers) {
            // A line break would start another header line, and a colon in the name would move the
            // point where name and value divide.
            if (name.find_first_of("\r\n:") != std::string::npos ||
                value.find_first_of("\r\n") != std::string::npos) {
                return Error{"The header \"" + name + "\" is not valid."};
            }
            std::string line = name;
            line += ": ";
            line += value;
            header_list.reset(curl_slist_append(header_list.release(), line.c_str()));
        }
        CURL* handle = curl.get();
        // The name is pinned to the loopback addresses, so a hosts file or resolver
        // that says otherwise cannot send the request off this computer.
        std::unique_ptr<curl_slist, ListDeleter> pinned;
        if (admitted.value().host == "localhost") {
            const std::string entry =
                "localhost:" + std::to_string(admitted.value().port_or_default()) +
                ":127.0.0.1,[::1]";
            pinned.reset(curl_slist_append(nullptr, entry.c_str()));
            curl_easy_setopt(handle, CURLOPT_RESOLVE, pinned.get());
        }
        curl_easy_setopt(handle, CURLOPT_URL, target.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http");
        // curl must not follow redirects itself, or the next address would skip the scope check at
        // the top of the loop.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
        // The star turns proxies off for every host, including those named in environment
        // variables.
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
        // Keeps curl from using signals for timeouts, which would affect the whole process when
        // requests run on several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method == "HEAD") {
            // Replacing the method's name alone would leave curl waiting for a body that an answer
            // to HEAD does not have.
            curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        }
        if (!body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
            // curl keeps only the pointer, so `body` must not change before the transfer ends. The
            // explicit size lets it contain zero bytes.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS,
                             reinterpret_cast<const char*>(body.data()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(body.size()));
        }
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, header_list.get());
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(request.connect_timeout_ms.value_or(default_connect_timeout_ms),
                                  static_cast<long>(left)));
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
        // Ends a transfer that stays below 1 byte per second for low_speed_seconds, well before
        // the deadline if that is far off.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, request.low_speed_seconds);
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, on_progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);

        const CURLcode code = curl_easy_perform(handle);
        // The causes known here are tested before curl's own code, which would describe them only
        // as an aborted transfer or a failed write. A cancellation wins even over a complete
        // answer.
        if (cancelled.load()) {
            return Error{"The request was cancelled."};
        }
        if (exchange.too_large) {
            return Error{"The answer is larger than " + std::to_string(request.max_response_bytes) +
                         " bytes."};
        }
        if (exchange.over_budget) {
            return Error{"The answers held at once would pass " +
                         std::to_string(request.budget->cap()) +
                         " bytes; read or cancel one first."};
        }
        if (code != CURLE_OK) {
            return Error{std::string("The request failed: ") + curl_easy_strerror(code)};
        }
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        char* location = nullptr;
        curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
        if (is_redirect(static_cast<int>(status)) && location != nullptr && redirects < limit) {
            // curl has already resolved the address against the current one. The text belongs to
            // the handle, which is freed at the end of this pass, so it is copied.
            url = location;
            // A 303 turns any method but HEAD into GET, while 301 and 302 do so only for POST. A
            // PUT answered with 302, like any request answered with 307 or 308, is sent again with
            // its method and body.
            if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
                if (method != "HEAD") {
                    method = "GET";
                }
                body.clear();
            }
            continue;
        }
        // A limit of 0 means redirects are not followed: the redirect answer itself is then
        // returned below.
        if (is_redirect(static_cast<int>(status)) && location != nullptr && limit > 0) {
            return Error{"Too many redirects."};
        }
        // The address returned is that of the last hop. Budget bytes pass to the response here, so
        // they stay counted while it holds them.
        return HttpResponse{.status = static_cast<int>(status),
                            .status_text = exchange.status_text,
                            .url = target,
                            .headers = std::move(exchange.headers),
                            .body = std::move(exchange.body),
                            .held = exchange.hand_on()};
    }
}

}  // namespace kestrane::commands
