/*
 * Carries an update from the manifest to the installed executable. A check stores its offer under
 * a new handle; a download streams that offer's package into a staged file and attaches the file
 * to the handle only after signature and version have passed; an install takes the file from
 * there. The mutex guards the pending offers and the handle counter, but is not held during
 * network or file work, so each step looks its handle up again and must expect it to be gone. The
 * last function maps operation names and JSON arguments onto these steps.
 */
#include "updater/updater_service.h"

#include <nlohmann/json.hpp>

namespace kestrane::updater {

using nlohmann::json;

UpdaterService::UpdaterService(UpdaterSettings settings) : settings_(std::move(settings)) {}

Result<json> UpdaterService::check() {
    auto body = https_get(
        settings_.endpoint, "the update manifest",
        FetchOptions{max_manifest_size, settings_.extra_ca_file, settings_.minimum_speed});
    if (!body) {
        return body.error();
    }
    const auto& bytes = body.value();
    auto manifest = read_update_manifest(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!manifest) {
        return manifest.error();
    }
    auto offer =
        offer_from_manifest(manifest.value(), settings_.running_version, settings_.platform);
    if (!offer) {
        return offer.error();
    }
    // With nothing newer the answer is null and no handle is used up, so there is nothing to
    // release.
    if (!offer.value()) {
        return json(nullptr);
    }
    UpdateOffer found = std::move(*offer.value());
    // The answer is built before `found` is moved into the map; afterwards its strings could no
    // longer be relied on.
    json answer = {{"version", found.version},
                   {"currentVersion", found.current_version},
                   {"notes", found.notes ? json(*found.notes) : json(nullptr)}};
    const std::lock_guard lock(mutex_);
    const std::uint32_t handle = next_handle_++;
    // The null package marks the offer as not yet downloaded, which install() refuses.
    pending_.emplace(handle, Pending{std::move(found), nullptr});
    answer["handle"] = handle;
    return answer;
}

// Returns a copy, so a download can go on using the offer without the lock even if release()
// erases the entry meanwhile.
Result<UpdateOffer> UpdaterService::offer_of(std::uint32_t handle) {
    const std::lock_guard lock(mutex_);
    const auto found = pending_.find(handle);
    if (found == pending_.end()) {
        return Error{"no update is pending under handle " + std::to_string(handle)};
    }
    return found->second.offer;
}

Result<void> UpdaterService::download(std::uint32_t handle, const DownloadEvents& events) {
    auto offer = offer_of(handle);
    if (!offer) {
        return offer.error();
    }
    // The key and the signature are read before the staged file is created and the request is
    // sent, so an unreadable one costs no download.
    auto key = read_configured_public_key(settings_.pubkey);
    if (!key) {
        return key.error();
    }
    auto check =
        PackageCheck::begin(key.value(), offer.value().package.signature, offer.value().version);
    if (!check) {
        return Error{"the update was refused: " + check.error().message};
    }
    // The package goes straight to the file that an install renames into
    // place; it is never held whole in memory. Any failure removes the file.
    auto staged = platform::StagedExecutable::create(settings_.install_target);
    if (!staged) {
        return Error{"the update could not be downloaded: " + staged.error().message};
    }
    FetchProgress progress;
    progress.started = [&events](std::optional<std::uint64_t> length) {
        // Starting from an empty object makes `data` {} when the length is unknown; a default json
        // value would be null.
        json data = json::object();
        if (length) {
            data["contentLength"] = *length;
        }
        events({{"event", "Started"}, {"data", data}});
    };
    // Reports the size of this chunk alone, so the receiver has to add the chunks up itself.
    progress.chunk = [&events](std::span<const std::uint8_t> chunk) {
        events({{"event", "Progress"}, {"data", {{"chunkLength", chunk.size()}}}});
    };
    platform::StagedExecutable& file = *staged.value();
    PackageCheck& package_check = check.value();
    auto fetched = https_stream(
        offer.value().package.url, "the update package",
        FetchOptions{max_package_size, settings_.extra_ca_file, settings_.minimum_speed}, progress,
        [&file, &package_check](std::span<const std::uint8_t> piece) -> Result<void> {
            // The file and the check get the same pieces in the same order, so the digest
            // describes the bytes that were written.
            if (auto written = file.append(piece); !written) {
                return written;
            }
            package_check.add(piece);
            return success();
        });
    if (!fetched) {
        return fetched.error();
    }
    std::vector<std::uint8_t> whole;
    // Only the legacy form fills `whole`, from the staged file itself. For a prehashed signature
    // it stays empty and finish() does not read it.
    if (package_check.needs_whole_package()) {
        auto read = file.read_back();
        if (!read) {
            return read.error();
        }
        whole = std::move(read).value();
    }
    if (auto checked = package_check.finish(whole); !checked) {
        return Error{"the update was refused: " + checked.error().message};
    }
    whole = {};
    // Sent once the package has passed its check but before it is attached to the handle, so an
    // install has to wait for the download's own answer. The callback runs without the lock and
    // may therefore call the service.
    events({{"event", "Finished"}});
    const std::lock_guard lock(mutex_);
    // A release may have erased the entry while the lock was free. Downloading again under the
    // same handle replaces the earlier package.
    const auto found = pending_.find(handle);
    if (found == pending_.end()) {
        return Error{"the update under handle " + std::to_string(handle) +
                     " was released during its download"};
    }
    found->second.verified_package = std::move(staged).value();
    return success();
}

Result<void> UpdaterService::install(std::uint32_t handle) {
    // The package is moved out under the lock, so of two installs of one handle only one gets it
    // and the other is told that nothing was downloaded. The file is then swapped without the
    // lock, and the offer itself stays pending until it is released.
    std::unique_ptr<platform::StagedExecutable> package;
    {
        const std::lock_guard lock(mutex_);
        const auto found = pending_.find(handle);
        if (found == pending_.end()) {
            return Error{"no update is pending under handle " + std::to_string(handle)};
        }
        if (!found->second.verified_package) {
            return Error{"the update under handle " + std::to_string(handle) +
                         " has not been downloaded"};
        }
        package = std::move(found->second.verified_package);
    }
    // A failed install removes the downloaded file; another attempt downloads again.
    if (auto installed = package->replace_target(); !installed) {
        return Error{"the update could not be installed (the installed program is unchanged): " +
                     installed.error().message};
    }
    return success();
}

Result<void> UpdaterService::download_and_install(std::uint32_t handle,
                                                  const DownloadEvents& events) {
    // The lock is free between the two steps, so a release in that gap makes the install fail with
    // an unknown handle.
    if (auto downloaded = download(handle, events); !downloaded) {
        return downloaded;
    }
    return install(handle);
}

bool UpdaterService::release(std::uint32_t handle) {
    const std::lock_guard lock(mutex_);
    return pending_.erase(handle) > 0;
}

namespace {

Result<std::uint32_t> handle_argument(const json& arguments) {
    const auto found = arguments.find("handle");
    // The type is tested before the value is read. 4294967295 is accepted; -1, 4294967296 and 2.0
    // are refused. An unsigned number too large for int64 turns negative in the conversion, as
    // 18446744073709551615 becomes -1, and is refused as well.
    if (found == arguments.end() || !found->is_number_integer() || found->get<std::int64_t>() < 0 ||
        found->get<std::int64_t>() > UINT32_MAX) {
        return Error{"invalid args `handle`: expected an update handle"};
    }
    return found->get<std::uint32_t>();
}

Result<json> done(const Result<void>& outcome) {
    if (!outcome) {
        return outcome.error();
    }
    return json(nullptr);
}

}  // namespace

Result<json> call_updater(UpdaterService& service, std::string_view operation,
                          const json& arguments, const DownloadEvents& events) {
    // Handled before the arguments are looked at, since a check needs no handle. The other names
    // are compared only after a valid handle was read, so an unknown operation without one gets
    // the argument error.
    if (operation == "check") {
        return service.check();
    }
    if (!arguments.is_object()) {
        return Error{"invalid args: expected an object"};
    }
    auto handle = handle_argument(arguments);
    if (!handle) {
        return handle.error();
    }
    if (operation == "download") {
        return done(service.download(handle.value(), events));
    }
    if (operation == "install") {
        return done(service.install(handle.value()));
    }
    if (operation == "download_and_install") {
        return done(service.download_and_install(handle.value(), events));
    }
    // An unknown handle is answered with null too, so releasing twice is no error for the page.
    if (operation == "release") {
        service.release(handle.value());
        return json(nullptr);
    }
    return Error{"unknown updater operation " + std::string(operation)};
}

}  // namespace kestrane::updater
