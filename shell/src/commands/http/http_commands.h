// The HTTP client's operations: `http.fetch` makes a request resource,
// `fetch_send` sends it and answers the head with a body resource,
// `fetch_read_body` hands the body out in pieces, and the two cancels drop
// either. Only addresses the command scope admits are reached.
#pragma once

#include "commands/http/http_client.h"
#include "commands/registry.h"

namespace kestrane::commands {

// The arguments of `http.fetch`, read strictly; the address is checked against
// the scope when the call runs.
Result<HttpRequest> read_fetch_arguments(const CommandArgs& args);

void add_http_commands(Registry& registry);

}  // namespace kestrane::commands
