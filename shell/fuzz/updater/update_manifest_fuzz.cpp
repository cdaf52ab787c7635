// The manifest comes from the network: any bytes must give a manifest or an
// error, and a manifest read must survive a second reading of itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "updater/manifest.h"
#include "updater/update_offer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrane::updater;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto manifest = read_update_manifest(text);
    if (!manifest) {
        return 0;
    }
    (void)offer_from_manifest(manifest.value(), "1.4.0", current_platform_key());

    nlohmann::json again = {{"version", manifest.value().version_text},
                            {"platforms", nlohmann::json::object()}};
    if (manifest.value().notes) {
        again["notes"] = *manifest.value().notes;
    }
    for (const auto& [key, package] : manifest.value().platforms) {
        again["platforms"][key] = {{"url", package.url}, {"signature", package.signature}};
    }
    const auto reread = read_update_manifest(again.dump());
    if (!reread || reread.value().version_text != manifest.value().version_text ||
        reread.value().platforms.size() != manifest.value().platforms.size()) {
        std::abort();
    }
    return 0;
}
