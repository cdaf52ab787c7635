/*
 * Downloads one address over libcurl in a blocking call and hands the body to a sink piece by
 * piece. https_stream checks the address, sets up a handle and a Transfer, and runs
 * curl_easy_perform; meanwhile on_body and on_progress work on that same Transfer through their
 * user pointers. A callback can only stop the transfer with a return value, so it leaves the
 * reason in the Transfer, and https_stream reads those reasons before libcurl's own code.
 * https_get is the same path with a sink that appends to a vector.
 */
#include "updater/https_fetch.h"

#include <curl/curl.h>
#include <array>

#include <memory>

#include "updater/speed_floor.h"

namespace kestrane::updater {
namespace {

// State shared by https_stream and the callbacks for one transfer. The pointers borrow the
// caller's objects, which stay alive because the transfer ends before https_stream returns.
struct Transfer {
    CURL* handle = nullptr;
    const FetchOptions* options = nullptr;
    const FetchProgress* progress = nullptr;
    const BodySink* sink = nullptr;
    SpeedFloor floor;
    std::uint64_t received = 0;
    bool started = false;
    bool too_large = false;
    bool too_slow = false;
    std::optional<Error> sink_error;
};

// Takes effect at most once: the flag is set before the callback is looked at, so later pieces
// return at once.
void announce_start(Transfer& transfer) {
    if (transfer.started) {
        return;
    }
    transfer.started = true;
    if (!transfer.progress->started) {
        return;
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
            CURLE_OK &&
        length >= 0) {
        transfer.progress->started(static_cast<std::uint64_t>(length));
    } else {
        transfer.progress->started(std::nullopt);
    }
}

// libcurl's write callback type hands the bytes as char*.
// NOLINTNEXTLINE(readability-non-const-parameter)
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    long status = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    if (status == 200) {
        announce_start(transfer);
    }
    // The cap is checked before the piece is counted or delivered: with max_bytes 100 and 90
    // received, a piece of 20 is refused whole. Bytes of an error page count too.
    if (transfer.received + length > transfer.options->max_bytes) {
        transfer.too_large = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    transfer.received += length;
    if (status != 200) {
        return length;  // an error page: only its status is reported
    }
    // The sink comes before the progress callback, so progress reports only pieces the sink has
    // accepted.
    if (auto taken = (*transfer.sink)(std::span<const std::uint8_t>(bytes, length)); !taken) {
        transfer.sink_error = taken.error();
        return 0;
    }
    if (transfer.progress->chunk) {
        transfer.progress->chunk(std::span<const std::uint8_t>(bytes, length));
    }
    return length;
}

// Called by libcurl often while data flows and about once a second when none does.
int on_progress(void* user, curl_off_t /*download_total*/, curl_off_t download_now,
                curl_off_t /*upload_total*/, curl_off_t /*upload_now*/) {
    auto& transfer = *static_cast<Transfer*>(user);
    // A negative count would turn into a huge unsigned number, so it is taken as 0.
    if (transfer.floor.too_slow(SpeedFloor::Clock::now(),
                                static_cast<std::uint64_t>(download_now < 0 ? 0 : download_now))) {
        transfer.too_slow = true;
        return 1;  // ends the transfer with CURLE_ABORTED_BY_CALLBACK
    }
    return 0;
}

bool curl_ready() {
    // The static runs the global setup once, even with several threads calling, and a failure
    // stays the answer for the rest of the process.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

Result<void> https_stream(std::string_view url, std::string_view what, const FetchOptions& options,
                          const FetchProgress& progress, const BodySink& sink) {
    const std::string address(url);
    const std::string subject(what);
    if (address.rfind("https://", 0) != 0) {
        return Error{subject + " address is not an https address: " + address};
    }
    if (!curl_ready()) {
        return Error{subject + " could not be fetched: the HTTP library did not start"};
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                               &curl_easy_cleanup);
    if (!handle) {
        return Error{subject + " could not be fetched: the HTTP library did not start"};
    }
    Transfer transfer{
        handle.get(),
        &options,
        &progress,
        &sink,
        SpeedFloor(options.minimum_speed.bytes_per_second, options.minimum_speed.window),
        0,
        false,
        false,
        false,
        std::nullopt};
    std::array<char, CURL_ERROR_SIZE> error_text{};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.extra_ca_file.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.extra_ca_file.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled or trickling transfer ends instead of holding the update for ever.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // libcurl can refuse an announced length up front; on_body covers answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text.data());

    const CURLcode code = curl_easy_perform(curl);
    // Order matters: a refusing sink and the size cap in on_body both end in CURLE_WRITE_ERROR, so
    // the recorded reasons must be read before the code.
    if (transfer.sink_error) {
        return *transfer.sink_error;
    }
    if (transfer.too_slow) {
        // Whole seconds only, rounded down: 30000 ms prints as 30, 1500 ms as 1.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(options.minimum_speed.window);
        return Error{subject + " could not be fetched from " + address +
                     ": it arrived slower than " +
                     std::to_string(options.minimum_speed.bytes_per_second) +
                     " bytes a second for " + std::to_string(seconds.count()) + " seconds"};
    }
    if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED) {
        return Error{subject + " at " + address + " is larger than " +
                     std::to_string(options.max_bytes) + " bytes"};
    }
    if (code != CURLE_OK) {
        // The buffer starts zeroed, so an empty first character means libcurl wrote no detail, and
        // its general text for the code is used.
        const std::string detail =
            error_text[0] != '\0' ? error_text.data() : curl_easy_strerror(code);
        return Error{subject + " could not be fetched from " + address + ": " + detail};
    }
    // libcurl counts a completed 404 as CURLE_OK here, so the status needs its own check.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) {
        return Error{subject + " at " + address + " answered HTTP " + std::to_string(status)};
    }
    // An empty 200 body may never reach on_body, so the start is announced here; otherwise the
    // flag makes this a no-op.
    announce_start(transfer);
    return success();
}

Result<std::vector<std::uint8_t>> https_get(std::string_view url, std::string_view what,
                                            const FetchOptions& options,
                                            const FetchProgress& progress) {
    std::vector<std::uint8_t> body;
    auto fetched = https_stream(url, what, options, progress,
                                [&body](std::span<const std::uint8_t> piece) -> Result<void> {
                                    body.insert(body.end(), piece.begin(), piece.end());
                                    return success();
                                });
    if (!fetched) {
        return fetched.error();
    }
    return body;
}

}  // namespace kestrane::updater
