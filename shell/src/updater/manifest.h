// The update manifest served at the updater's endpoint: the newest release,
// its notes and publication date, and per platform the package's address and
// the text of its minisign signature.
//
//   {"version": "1.5.0", "notes": "…", "pub_date": "2025-03-01T09:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "https://…", "signature": "untrusted comment: …"}}}
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/version.h"

namespace kestrane::updater {

struct PlatformPackage {
    std::string url;        // always https
    std::string signature;  // the minisign signature file's text
};

struct UpdateManifest {
    std::string version_text;
    Version version;
    std::optional<std::string> notes;
    std::optional<std::string> pub_date;
    std::map<std::string, PlatformPackage> platforms;
};

inline constexpr std::size_t max_manifest_size = std::size_t{256} * 1024;

// Reads the manifest; every refusal names what is wrong.
Result<UpdateManifest> read_update_manifest(std::string_view text);

// The platform key of this build ("linux-x86_64").
std::string_view current_platform_key();

}  // namespace kestrane::updater
