// The session's refresh token, kept by the shell in the system's keyring
// instead of the web view's storage (a file other local users may read):
//   `session_refresh_token_read`   the kept token, or null when none is kept
//   `session_refresh_token_write`  {token}: keeps it; "" removes the kept one
// Pages of the application's own origin only; the keyring entry's name is
// fixed here, so a page can reach no other secret.
#pragma once

#include "commands/registry.h"

namespace kestrane::commands {

inline constexpr const char* refresh_token_secret = "refresh-token";

void add_session_commands(Registry& registry);

}  // namespace kestrane::commands
