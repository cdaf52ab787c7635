/*
 * Reads minisign keys and signatures from text and checks them with libsodium. The readers split
 * the text into lines, decode the Base64 ones to an exact length and copy fixed ranges into
 * arrays. Both verify functions end in verify_signed_bytes, which compares key ids, then checks
 * the signature over the data or its hash, then the global signature. For data that arrives in
 * pieces, PrehashedDigest takes add calls, then finish once, and the result goes to
 * verify_minisign_prehashed. signed_version only reads text; the verify functions are what tie a
 * trusted comment to a key.
 */
#include "updater/minisign.h"

#include <sodium.h>

#include <cstring>
#include <optional>
#include <vector>

namespace kestrane::updater {
namespace {

constexpr std::size_t max_line = std::size_t{8} * 1024;

// Splits at '\n', dropping one trailing '\r' per line.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A final '\n' adds no empty line, but a blank line before it counts: "a\r\nb\n" gives "a" and
    // "b", while "a\n\n" gives "a" and "".
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        auto line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool ensure_sodium() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Decodes standard Base64 (with padding) into exactly `expected` bytes.
bool decode_exact(std::string_view text, std::size_t expected, std::vector<std::uint8_t>& out) {
    if (text.empty() || text.size() > max_line || !ensure_sodium()) {
        return false;
    }
    out.assign(text.size(), 0);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, libsodium reports success even when it stops early, so end must be
    // compared with the text's end to refuse trailing characters.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size() || length != expected) {
        return false;
    }
    out.resize(length);
    return true;
}

constexpr std::string_view untrusted_prefix = "untrusted comment: ";
constexpr std::string_view trusted_prefix = "trusted comment: ";

bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

Result<MinisignPublicKey> read_minisign_public_key(std::string_view text) {
    auto lines = lines_of(text);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.size() != 2 || !starts_with(lines[0], untrusted_prefix)) {
        return Error{"the update key is not a minisign public key"};
    }
    std::vector<std::uint8_t> bytes;
    // The length is proven before bytes[0] and bytes[1] are read; 42 bytes need 56 Base64
    // characters.
    if (!decode_exact(lines[1], 2 + 8 + 32, bytes) || bytes[0] != 'E' || bytes[1] != 'd') {
        return Error{"the update key is not a minisign Ed25519 public key"};
    }
    MinisignPublicKey key;
    std::memcpy(key.key_id.data(), bytes.data() + 2, 8);
    std::memcpy(key.key.data(), bytes.data() + 10, 32);
    return key;
}

Result<MinisignPublicKey> read_configured_public_key(std::string_view base64_text) {
    // The key text is two short lines; anything much longer (or empty, which
    // libsodium may not be handed as a null buffer) is not a key.
    if (base64_text.empty() || base64_text.size() > 1024 || !ensure_sodium()) {
        return Error{"the update key is not valid Base64"};
    }
    std::vector<std::uint8_t> text(base64_text.size());
    std::size_t length = 0;
    const char* end = nullptr;
    // Line breaks inside the Base64 are skipped, so a wrapped key is accepted.
    if (sodium_base642bin(text.data(), text.size(), base64_text.data(), base64_text.size(), "\n\r",
                          &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != base64_text.data() + base64_text.size()) {
        return Error{"the update key is not valid Base64"};
    }
    return read_minisign_public_key(
        std::string_view(reinterpret_cast<const char*>(text.data()), length));
}

Result<MinisignSignature> read_minisign_signature(std::string_view text) {
    auto lines = lines_of(text);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.size() != 4 || !starts_with(lines[0], untrusted_prefix) ||
        !starts_with(lines[2], trusted_prefix)) {
        return Error{"the update signature is not a minisign signature"};
    }
    std::vector<std::uint8_t> bytes;
    // Both forms share one layout of 2 + 8 + 64 = 74 bytes; the second letter alone tells whether
    // the hash or the data is signed.
    if (!decode_exact(lines[1], 2 + 8 + 64, bytes) || bytes[0] != 'E' ||
        (bytes[1] != 'D' && bytes[1] != 'd')) {
        return Error{"the update signature is not a minisign Ed25519 signature"};
    }
    MinisignSignature signature;
    signature.prehashed = bytes[1] == 'D';
    std::memcpy(signature.key_id.data(), bytes.data() + 2, 8);
    std::memcpy(signature.signature.data(), bytes.data() + 10, 64);
    // Kept without trimming, because the global signature covers these bytes.
    signature.trusted_comment = std::string(lines[2].substr(trusted_prefix.size()));
    // decode_exact refills bytes, so the key id and signature must be copied out before this call.
    if (!decode_exact(lines[3], 64, bytes)) {
        return Error{"the update signature's global signature is not valid Base64"};
    }
    std::memcpy(signature.global_signature.data(), bytes.data(), 64);
    return signature;
}

namespace {

// The key id, the signature over `signed_bytes` (the data or its hash) and the
// global signature over the trusted comment.
Result<void> verify_signed_bytes(const MinisignPublicKey& key, const MinisignSignature& signature,
                                 std::span<const std::uint8_t> signed_bytes) {
    if (!ensure_sodium()) {
        return Error{"the signature check could not start"};
    }
    // Comparing ids first gives a wrong key its own message with both ids, instead of a general
    // mismatch.
    if (signature.key_id != key.key_id) {
        return Error{"the update package was signed with another key (key id " +
                     key_id_text(signature.key_id) + ", expected " + key_id_text(key.key_id) + ")"};
    }
    if (crypto_sign_verify_detached(signature.signature.data(), signed_bytes.data(),
                                    signed_bytes.size(), key.key.data()) != 0) {
        return Error{"the update package does not match its signature"};
    }
    // The signed message is the 64 signature bytes followed by the comment, so a comment of 20
    // bytes makes 84. Binding the two stops a comment from being moved to another signature.
    std::vector<std::uint8_t> global(signature.signature.begin(), signature.signature.end());
    global.insert(global.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
    if (crypto_sign_verify_detached(signature.global_signature.data(), global.data(), global.size(),
                                    key.key.data()) != 0) {
        return Error{"the update signature's trusted comment does not match its signature"};
    }
    return success();
}

}  // namespace

struct PrehashedDigest::State {
    crypto_generichash_state hash{};
};

PrehashedDigest::PrehashedDigest() : state_(std::make_unique<State>()) {
    ensure_sodium();
    // The output length is fixed at init and must equal the 64 bytes finish asks for.
    crypto_generichash_init(&state_->hash, nullptr, 0, crypto_generichash_BYTES_MAX);
}
// Defaulted here and not in the header because unique_ptr needs the complete State to delete it. A
// moved-from digest holds no state, so add and finish must not be called on it.
PrehashedDigest::PrehashedDigest(PrehashedDigest&&) noexcept = default;
PrehashedDigest& PrehashedDigest::operator=(PrehashedDigest&&) noexcept = default;
PrehashedDigest::~PrehashedDigest() = default;

void PrehashedDigest::add(std::span<const std::uint8_t> piece) {
    crypto_generichash_update(&state_->hash, piece.data(), piece.size());
}

std::array<std::uint8_t, 64> PrehashedDigest::finish() {
    std::array<std::uint8_t, 64> digest{};
    crypto_generichash_final(&state_->hash, digest.data(), digest.size());
    return digest;
}

Result<void> verify_minisign_prehashed(const MinisignPublicKey& key,
                                       const MinisignSignature& signature,
                                       const std::array<std::uint8_t, 64>& digest) {
    if (!signature.prehashed) {
        return Error{"the update signature does not sign a hash of the package"};
    }
    return verify_signed_bytes(key, signature, digest);
}

Result<void> verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature,
                             std::span<const std::uint8_t> data) {
    if (signature.prehashed) {
        PrehashedDigest digest;
        digest.add(data);
        return verify_signed_bytes(key, signature, digest.finish());
    }
    return verify_signed_bytes(key, signature, data);
}

Result<std::string> signed_version(std::string_view trusted_comment) {
    constexpr std::string_view field = "version:";
    std::optional<std::string> found;
    std::size_t start = 0;
    // With <= the loop may also run at the end position, where it sees an empty word and stops:
    // end becomes the size and start passes it. Doubled separators likewise give empty words that
    // match nothing.
    while (start <= trusted_comment.size()) {
        auto end = trusted_comment.find_first_of(" \t", start);
        if (end == std::string_view::npos) {
            end = trusted_comment.size();
        }
        const auto word = trusted_comment.substr(start, end - start);
        // "timestamp:1\tversion:1.5.0" splits into "timestamp:1" and "version:1.5.0", and the
        // second gives "1.5.0".
        if (starts_with(word, field)) {
            if (found) {
                return Error{"the update signature's trusted comment names more than one version"};
            }
            found = std::string(word.substr(field.size()));
        }
        start = end + 1;
    }
    // "version:" with nothing after it counts as no version.
    if (!found || found->empty()) {
        return Error{"the update signature's trusted comment names no version"};
    }
    return *found;
}

std::string key_id_text(const KeyId& id) {
    // minisign prints the id as a little-endian 64-bit number.
    static constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    // Testing before decrementing lets the unsigned index visit 7 down to 0; an id of EF CD AB 89
    // 67 45 23 01 prints as 0123456789ABCDEF.
    for (std::size_t i = id.size(); i-- > 0;) {
        text.push_back(digits[id[i] >> 4U]);
        text.push_back(digits[id[i] & 0xFU]);
    }
    return text;
}

}  // namespace kestrane::updater
