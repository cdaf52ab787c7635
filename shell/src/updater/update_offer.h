// What the updater decides from a manifest and a downloaded package, apart
// from any network or file: whether a release is offered to this program,
// and whether a package may be installed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "updater/manifest.h"
#include "updater/minisign.h"

namespace kestrane::updater {

struct UpdateOffer {
    std::string version;          // as the manifest writes it
    std::string current_version;  // the running program's
    std::optional<std::string> notes;
    std::optional<std::string> pub_date;
    PlatformPackage package;
};

// No offer unless the manifest's version is newer than the running one; a
// newer release without a package for `platform` is an error.
Result<std::optional<UpdateOffer>> offer_from_manifest(const UpdateManifest& manifest,
                                                       std::string_view running_version,
                                                       std::string_view platform);

// The package may be installed only when its signature is good for `key` and
// the signed trusted comment names exactly the offered version, so that an
// older signed package cannot be served as a newer one.
Result<void> check_update_package(const MinisignPublicKey& key, std::string_view signature_text,
                                  std::string_view offered_version,
                                  std::span<const std::uint8_t> package);

// The same check for a package that arrives in pieces and is never held
// whole: the signature is read before the download, and the prehashed form
// hashes each piece as it comes. The legacy form signs the package itself,
// so it is checked over the whole package, read back once at the end.
class PackageCheck {
  public:
    static Result<PackageCheck> begin(const MinisignPublicKey& key, std::string_view signature_text,
                                      std::string_view offered_version);

    void add(std::span<const std::uint8_t> piece);
    [[nodiscard]] bool needs_whole_package() const { return !signature_.prehashed; }
    // `whole_package` is read only when needs_whole_package().
    Result<void> finish(std::span<const std::uint8_t> whole_package = {});

  private:
    PackageCheck(const MinisignPublicKey& key, MinisignSignature signature,
                 std::string_view offered_version)
        : key_(key), signature_(std::move(signature)), offered_version_(offered_version) {}

    MinisignPublicKey key_;
    MinisignSignature signature_;
    std::string offered_version_;
    PrehashedDigest digest_;
};

}  // namespace kestrane::updater
