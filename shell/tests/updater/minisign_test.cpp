// Signatures made here with libsodium in minisign's text form; the suite
// with the minisign tool itself is updater_peers_test.cpp.
#include "updater/minisign.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>
#include <vector>

#include "updater/update_offer.h"

namespace kestrane::updater {
namespace {

// The length given by libsodium includes the terminating NUL: 3 bytes need a buffer of 5, and the
// text is 4 characters once the last one is removed.
std::string base64(const std::vector<std::uint8_t>& bytes) {
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // the terminating NUL
    return text;
}

// An Ed25519 key pair held in memory that writes its public key and its signatures in minisign's
// text form. The key id is chosen by the test and does not depend on the random key pair.
class TestKey {
  public:
    // The id bytes count up from the seed, so seed 1 gives 1, 2, 3 and so on, and different seeds
    // give different ids. The sodium_init call comes first because the key pair needs the library
    // ready; it returns 1 when that was done before, hence the check for at least 0.
    explicit TestKey(std::uint8_t id_seed) {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(public_key_.data(), secret_key_.data());
        for (std::size_t i = 0; i < id_.size(); ++i) {
            id_[i] = static_cast<std::uint8_t>(id_seed + i);
        }
    }

    [[nodiscard]] std::string public_text() const {
        std::vector<std::uint8_t> bytes{'E', 'd'};
        bytes.insert(bytes.end(), id_.begin(), id_.end());
        bytes.insert(bytes.end(), public_key_.begin(), public_key_.end());
        return "untrusted comment: minisign public key " + key_id_text(id_) + "\n" + base64(bytes) +
               "\n";
    }

    // Makes two signatures with the same key: one over the package, or over its hash, and one that
    // binds the trusted comment to the first. The text has four lines: a comment, the first
    // signature with its algorithm and key id, the trusted comment, and the second signature.
    [[nodiscard]] std::string sign(const std::vector<std::uint8_t>& data,
                                   const std::string& trusted_comment,
                                   bool prehashed = true) const {
        std::vector<std::uint8_t> message = data;
        if (prehashed) {
            // Replaces the package bytes with their unkeyed BLAKE2b hash of 64 bytes, so what gets
            // signed has a fixed size however large the package is.
            message.assign(crypto_generichash_BYTES_MAX, 0);
            crypto_generichash(message.data(), message.size(), data.data(), data.size(), nullptr,
                               0);
        }
        std::vector<std::uint8_t> signature(crypto_sign_BYTES);
        crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(),
                             secret_key_.data());
        // The second letter tells the reader which form was signed, 'D' for the hash and 'd' for
        // the package itself. It must agree with the branch above, or the check would run over the
        // wrong bytes.
        std::vector<std::uint8_t> line{'E', static_cast<std::uint8_t>(prehashed ? 'D' : 'd')};
        line.insert(line.end(), id_.begin(), id_.end());
        line.insert(line.end(), signature.begin(), signature.end());
        // Only the bare signature goes in front of the comment, without the algorithm letters and
        // the key id. Changing the comment afterwards breaks this second signature and leaves the
        // first one valid.
        std::vector<std::uint8_t> global_message = signature;
        global_message.insert(global_message.end(), trusted_comment.begin(), trusted_comment.end());
        std::vector<std::uint8_t> global(crypto_sign_BYTES);
        crypto_sign_detached(global.data(), nullptr, global_message.data(), global_message.size(),
                             secret_key_.data());
        return "untrusted comment: signature from minisign secret key\n" + base64(line) +
               "\ntrusted comment: " + trusted_comment + "\n" + base64(global) + "\n";
    }

  private:
    KeyId id_{};
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> public_key_{};
    std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secret_key_{};
};

const std::vector<std::uint8_t> package{'\x7f', 'E', 'L', 'F', 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Goes through the printed key text instead of copying the bytes, so the tests that verify
// signatures depend on the key reader as well.
MinisignPublicKey key_of(const TestKey& key) {
    auto read = read_minisign_public_key(key.public_text());
    EXPECT_TRUE(read.ok()) << read.error().message;
    return read.value();
}

TEST(MinisignTest, ReadsTheConfiguredKeyAndPrintsItsId) {
    // The program's configured key: Base64 of the two-line key text.
    const auto key = read_configured_public_key(
        "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNTA3QTE2MTQ1MDhFRTkzNgpSV1EyNlk1UUZCWj"
        "ZVSExKblJaaFAxZGg2TElMUUFjMW55cEhmZVo1SWd5ckVkTGJERmE4MVY1cQo=");
    ASSERT_TRUE(key.ok()) << key.error().message;
    EXPECT_EQ(key_id_text(key.value().key_id), "507A1614508EE936");
}

// Each text breaks one rule of the form. For keys these are an empty text, a key line without its
// comment line, a wrong comment opening, a key line cut short, a line too many, and a signature
// given as a key.
TEST(MinisignTest, RefusesTextsThatAreNotKeysOrSignatures) {
    const TestKey key(1);
    const std::string good_key = key.public_text();
    const std::string good_signature = key.sign(package, "version:1.5.0");
    for (const std::string& text :
         {std::string(), std::string("RWQ26Y5QFBZ6UHLJnRZhP1dh6LILQAc1nypHfeZ5IgyrEdLbDFa81V5q"),
          "comment: x\n" + good_key.substr(good_key.find('\n') + 1),
          good_key.substr(0, good_key.size() - 6) + "\n", good_key + "extra line\n",
          good_signature}) {
        EXPECT_FALSE(read_minisign_public_key(text).ok()) << text;
    }
    // Removes that many lines from the front; lines_from(1) therefore starts directly with the
    // encoded signature.
    const auto lines_from = [&](std::size_t drop) {
        std::string text = good_signature;
        for (std::size_t i = 0; i < drop; ++i) {
            text = text.substr(text.find('\n') + 1);
        }
        return text;
    };
    for (const std::string& text :
         {std::string(), lines_from(1), good_key, good_signature + "fifth line\n",
          std::string("untrusted comment: a\n!!!!\ntrusted comment: b\nAAAA\n")}) {
        EXPECT_FALSE(read_minisign_signature(text).ok()) << text;
    }
    EXPECT_FALSE(read_configured_public_key("not base64 at all!").ok());
    EXPECT_FALSE(read_configured_public_key("").ok());
}

TEST(MinisignTest, AcceptsPrehashedAndLegacySignaturesWithCrLfLines) {
    const TestKey key(1);
    for (const bool prehashed : {true, false}) {
        std::string text = key.sign(package, "timestamp:1\tversion:1.5.0", prehashed);
        const auto signature = read_minisign_signature(text);
        ASSERT_TRUE(signature.ok()) << signature.error().message;
        EXPECT_EQ(signature.value().prehashed, prehashed);
        EXPECT_TRUE(verify_minisign(key_of(key), signature.value(), package).ok());

        // The comment was signed without a '\r', so the check can only succeed if the reader drops
        // that character from the line end before it verifies.
        std::string crlf;
        for (const char c : text) {
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        EXPECT_TRUE(check_update_package(key_of(key), crlf, "1.5.0", package).ok());
    }
}

// The message part tells which check refused the package, so a case cannot pass because of some
// other failure.
struct Refusal {
    const char* name;
    std::string signature_text;
    std::vector<std::uint8_t> data;
    const char* offered_version;
    const char* message_part;
};

TEST(MinisignTest, RefusesTamperedPackagesAndSignatures) {
    const TestKey key(1);
    const TestKey other(9);
    std::vector<std::uint8_t> flipped = package;
    // Changes the byte at index 6 from 3 to 2; the length stays the same, so only the signature
    // can show the difference.
    flipped[6] ^= 0x01U;
    std::string edited = key.sign(package, "timestamp:1\tversion:1.5.0");
    // Both texts are 13 characters long. The case then offers 1.6.0, so the edited comment agrees
    // with the offer and only the second signature can give the edit away.
    edited.replace(edited.find("version:1.5.0"), 13, "version:1.6.0");
    // The last four cases carry valid signatures by the right key and are refused for the signed
    // version alone. It must be present, appear once and equal the offered version as a whole:
    // 1.5.0-rc.1 does not pass for 1.5.0.
    const Refusal cases[] = {
        {"flipped byte", key.sign(package, "version:1.5.0"), flipped, "1.5.0",
         "does not match its signature"},
        {"flipped byte, legacy", key.sign(package, "version:1.5.0", false), flipped, "1.5.0",
         "does not match its signature"},
        {"another key", other.sign(package, "version:1.5.0"), package, "1.5.0",
         "signed with another key"},
        {"edited trusted comment", edited, package, "1.6.0", "trusted comment does not match"},
        {"older package offered as newer", key.sign(package, "version:1.3.0"), package, "1.5.0",
         "signed as version 1.3.0, not as the offered version 1.5.0"},
        {"no version in the comment", key.sign(package, "timestamp:1\tfile:kestrane"), package,
         "1.5.0", "names no version"},
        {"two versions", key.sign(package, "version:1.5.0 version:1.3.0"), package, "1.5.0",
         "more than one version"},
        {"version only as a prefix", key.sign(package, "version:1.5.0-rc.1"), package, "1.5.0",
         "not as the offered version"},
    };
    for (const auto& refusal : cases) {
        const auto checked = check_update_package(key_of(key), refusal.signature_text,
                                                  refusal.offered_version, refusal.data);
        ASSERT_FALSE(checked.ok()) << refusal.name;
        EXPECT_NE(checked.error().message.find(refusal.message_part), std::string::npos)
            << refusal.name << ": " << checked.error().message;
    }
}

// Fields are separated by a tab or a space and must begin with "version:", so "myversion:1.5.0"
// does not count. An empty value is an error, like a missing field.
TEST(MinisignTest, ReadsTheSignedVersionField) {
    EXPECT_EQ(signed_version("timestamp:1700000000\tfile:kestrane\tversion:1.5.0").value(),
              "1.5.0");
    EXPECT_EQ(signed_version("version:2.0.0-rc.1 hashed").value(), "2.0.0-rc.1");
    EXPECT_FALSE(signed_version("").ok());
    EXPECT_FALSE(signed_version("version:").ok());
    EXPECT_FALSE(signed_version("myversion:1.5.0").ok());
}

}  // namespace
}  // namespace kestrane::updater
