// Version, update endpoint and release signing key are build settings (CMake
// cache variables KESTRANE_VERSION, KESTRANE_UPDATER_ENDPOINT and
// KESTRANE_UPDATER_PUBKEY) whose defaults are the values below. The key is the
// public half only (Base64 of the minisign public-key file); the secret key is
// kept by the release signer, outside the repository.
//
// This file holds these three values and nothing else, so that a program with
// other settings (the test build's next version for the updater suite) is
// the same objects linked with this file compiled once more.
#include "context/config.h"

#ifndef KESTRANE_VERSION_TEXT
#define KESTRANE_VERSION_TEXT "1.4.0"
#endif
#ifndef KESTRANE_UPDATER_PUBKEY
#define KESTRANE_UPDATER_PUBKEY                                                                    \
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNTA3QTE2MTQ1MDhFRTkzNgpSV1EyNlk1UUZCWjZV" \
    "SE"                                                                                           \
    "xKblJaaFAxZGg2TElMUUFjMW55cEhmZVo1SWd5ckVkTGJERmE4MVY1cQo="
#endif
#ifndef KESTRANE_UPDATER_ENDPOINT
#define KESTRANE_UPDATER_ENDPOINT "https://www.kestrane.com/download/latest.json"
#endif

namespace kestrane::context {

std::string_view configured_version() {
    return KESTRANE_VERSION_TEXT;
}

std::string_view configured_updater_endpoint() {
    return KESTRANE_UPDATER_ENDPOINT;
}

std::string_view configured_updater_pubkey() {
    return KESTRANE_UPDATER_PUBKEY;
}

}  // namespace kestrane::context
