#include "updater/https_fetch.h"

#include <curl/curl.h>

#include <memory>

namespace kestrane::updater {
namespace {

struct Transfer {
    CURL* handle = nullptr;
    const FetchOptions* options = nullptr;
    const FetchProgress* progress = nullptr;
    std::vector<std::uint8_t> body;
    bool started = false;
    bool too_large = false;
};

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

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    long status = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    if (status == 200) {
        announce_start(transfer);
    }
    if (transfer.body.size() + length > transfer.options->max_bytes) {
        transfer.too_large = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    transfer.body.insert(transfer.body.end(), bytes, bytes + length);
    if (status == 200 && transfer.progress->chunk) {
        transfer.progress->chunk(std::span<const std::uint8_t>(bytes, length));
    }
    return length;
}

bool curl_ready() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

Result<std::vector<std::uint8_t>> https_get(std::string_view url, std::string_view what,
                                            const FetchOptions& options,
                                            const FetchProgress& progress) {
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
    Transfer transfer{handle.get(), &options, &progress, {}, false, false};
    char error_text[CURL_ERROR_SIZE] = {};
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
    // A stalled transfer fails instead of hanging the update for ever.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);

    const CURLcode code = curl_easy_perform(curl);
    if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED) {
        return Error{subject + " at " + address + " is larger than " +
                     std::to_string(options.max_bytes) + " bytes"};
    }
    if (code != CURLE_OK) {
        const std::string detail = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
        return Error{subject + " could not be fetched from " + address + ": " + detail};
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) {
        return Error{subject + " at " + address + " answered HTTP " + std::to_string(status)};
    }
    announce_start(transfer);
    return std::move(transfer.body);
}

}  // namespace kestrane::updater
