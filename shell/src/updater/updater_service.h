// The updater's operations as the client calls them: check the manifest,
// download and verify the offered package (reporting progress on a channel),
// install it over the running executable, and release an offer's handle.
// Every operation blocks; callers run them off the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/result.h"
#include "platform/executable_swap.h"
#include "updater/https_fetch.h"
#include "updater/update_offer.h"

namespace kestrane::updater {

struct UpdaterSettings {
    std::string endpoint;  // the manifest's https address
    std::string pubkey;    // Base64 of the minisign public-key text
    std::string running_version;
    std::string platform;        // manifest platform key
    std::string install_target;  // the executable an install replaces
    std::string extra_ca_file;   // test builds only
    // Downloads slower than this for its whole window end with a message.
    MinimumSpeed minimum_speed = {};
};

inline constexpr std::size_t max_package_size = std::size_t{1} << 30U;

// Receives the download's events as JSON: {"event":"Started","data":{"contentLength":N}}
// (no contentLength when none was announced), {"event":"Progress","data":{"chunkLength":N}},
// {"event":"Finished"}.
using DownloadEvents = std::function<void(const nlohmann::json&)>;

class UpdaterService {
  public:
    // A download streams the package into a file beside `install_target`,
    // the file that an install renames into place.
    explicit UpdaterService(UpdaterSettings settings);
    UpdaterService(const UpdaterService&) = delete;
    UpdaterService& operator=(const UpdaterService&) = delete;

    // null, or {"handle", "version", "currentVersion", "notes"}.
    Result<nlohmann::json> check();
    Result<void> download(std::uint32_t handle, const DownloadEvents& events);
    Result<void> install(std::uint32_t handle);
    Result<void> download_and_install(std::uint32_t handle, const DownloadEvents& events);
    // Forgets the offer and removes any downloaded package; false for an unknown handle.
    bool release(std::uint32_t handle);

    [[nodiscard]] const UpdaterSettings& settings() const { return settings_; }

  private:
    struct Pending {
        UpdateOffer offer;
        std::unique_ptr<platform::StagedExecutable> verified_package;
    };

    Result<UpdateOffer> offer_of(std::uint32_t handle);

    UpdaterSettings settings_;
    std::mutex mutex_;  // handles are used from several tasks at once
    std::map<std::uint32_t, Pending> pending_;
    std::uint32_t next_handle_ = 1;
};

// Runs one operation by name with the page's arguments ({"handle": N} where
// one is needed). `events` carries the download's progress. The answer is
// the JSON result or the error message.
Result<nlohmann::json> call_updater(UpdaterService& service, std::string_view operation,
                                    const nlohmann::json& arguments, const DownloadEvents& events);

}  // namespace kestrane::updater
