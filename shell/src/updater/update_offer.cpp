/*
 * Decides whether a manifest's release is offered to the running program, and whether a downloaded
 * package may be installed. The package check exists as one call and as an object fed in pieces,
 * and both take the same two steps: the minisign signature first, then the version in its trusted
 * comment. The comment is consulted only once the signature has verified.
 */
#include "updater/update_offer.h"

namespace kestrane::updater {

Result<std::optional<UpdateOffer>> offer_from_manifest(const UpdateManifest& manifest,
                                                       std::string_view running_version,
                                                       std::string_view platform) {
    auto running = parse_version(running_version);
    if (!running) {
        return Error{"the running version is not valid: " + running.error().message};
    }
    // An equal or older release is a success holding an empty optional, so callers must tell it
    // apart from an error. Because this comes before the platform lookup, a missing package
    // matters only for a newer release.
    if (!is_newer(manifest.version, running.value())) {
        return std::optional<UpdateOffer>{};
    }
    const auto package = manifest.platforms.find(std::string(platform));
    if (package == manifest.platforms.end()) {
        return Error{"the update manifest offers version " + manifest.version_text +
                     " but no package for " + std::string(platform)};
    }
    return std::optional<UpdateOffer>{UpdateOffer{manifest.version_text,
                                                  std::string(running_version), manifest.notes,
                                                  manifest.pub_date, package->second}};
}

namespace {

Result<void> check_signed_version(const MinisignSignature& signature,
                                  std::string_view offered_version) {
    auto version = signed_version(signature.trusted_comment);
    if (!version) {
        return version.error();
    }
    // Versions are compared as text, not parsed: a package signed as "1.2.0" is refused for an
    // offer written "v1.2.0".
    if (version.value() != offered_version) {
        return Error{"the update package is signed as version " + version.value() +
                     ", not as the offered version " + std::string(offered_version)};
    }
    return success();
}

}  // namespace

Result<void> check_update_package(const MinisignPublicKey& key, std::string_view signature_text,
                                  std::string_view offered_version,
                                  std::span<const std::uint8_t> package) {
    auto signature = read_minisign_signature(signature_text);
    if (!signature) {
        return signature.error();
    }
    if (auto verified = verify_minisign(key, signature.value(), package); !verified) {
        return verified;
    }
    return check_signed_version(signature.value(), offered_version);
}

Result<PackageCheck> PackageCheck::begin(const MinisignPublicKey& key,
                                         std::string_view signature_text,
                                         std::string_view offered_version) {
    auto signature = read_minisign_signature(signature_text);
    if (!signature) {
        return signature.error();
    }
    return PackageCheck(key, std::move(signature).value(), offered_version);
}

void PackageCheck::add(std::span<const std::uint8_t> piece) {
    // Under the legacy form pieces are dropped here, so the caller must keep the package and hand
    // it to finish().
    if (signature_.prehashed) {
        digest_.add(piece);
    }
}

Result<void> PackageCheck::finish(std::span<const std::uint8_t> whole_package) {
    // Leaving out `whole_package` for a legacy signature would check that signature against an
    // empty package.
    auto verified = signature_.prehashed
                        ? verify_minisign_prehashed(key_, signature_, digest_.finish())
                        : verify_minisign(key_, signature_, whole_package);
    if (!verified) {
        return verified;
    }
    return check_signed_version(signature_, offered_version_);
}

}  // namespace kestrane::updater
