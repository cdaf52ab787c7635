// minisign public keys and signatures (Ed25519), read from their text forms
// and checked with libsodium.
//
//   public key:  untrusted comment: …
//                base64("Ed" ‖ key id (8 bytes) ‖ public key (32 bytes))
//   signature:   untrusted comment: …
//                base64("ED" or "Ed" ‖ key id (8) ‖ signature (64))
//                trusted comment: …
//                base64(global signature (64) over signature ‖ trusted comment)
//
// "ED" signs the BLAKE2b-512 hash of the file, the older "Ed" the file itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace kestrane::updater {

using KeyId = std::array<std::uint8_t, 8>;

struct MinisignPublicKey {
    KeyId key_id{};
    std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
    bool prehashed = true;  // "ED"
    KeyId key_id{};
    std::array<std::uint8_t, 64> signature{};
    std::string trusted_comment;  // the text after "trusted comment: "
    std::array<std::uint8_t, 64> global_signature{};
};

// The key text itself (two lines).
Result<MinisignPublicKey> read_minisign_public_key(std::string_view text);
// The configured form: Base64 of the key text.
Result<MinisignPublicKey> read_configured_public_key(std::string_view base64_text);
Result<MinisignSignature> read_minisign_signature(std::string_view text);

// Checks key id, the signature over the data and the global signature over
// the trusted comment. Refusals say which of them failed.
Result<void> verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                             std::span<const std::uint8_t> data);

// The BLAKE2b-512 hash that the prehashed form signs, taken over data that
// arrives in pieces.
class PrehashedDigest {
  public:
    PrehashedDigest();
    PrehashedDigest(PrehashedDigest&& other) noexcept;
    PrehashedDigest& operator=(PrehashedDigest&& other) noexcept;
    ~PrehashedDigest();

    void add(std::span<const std::uint8_t> piece);
    // Ends the hash; add() may not be called after it.
    std::array<std::uint8_t, 64> finish();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// verify_minisign for a prehashed ("ED") signature, given the hash of the data.
Result<void> verify_minisign_prehashed(const MinisignPublicKey& key,
                                       const MinisignSignature& signature,
                                       const std::array<std::uint8_t, 64>& digest);

// The value of the "version:" field of a trusted comment (fields separated
// by tabs or spaces), or an error when there is none or more than one.
Result<std::string> signed_version(std::string_view trusted_comment);

std::string key_id_text(const KeyId& id);  // 16 upper-case hex digits, as minisign prints it

}  // namespace kestrane::updater
