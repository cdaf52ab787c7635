/*
 * Passes the refresh token between an app page and the host's secret store, under one fixed secret
 * name. Both commands finish in a callback from the host, so the answer is given there and not by
 * the body itself.
 */
#include "commands/session/session_commands.h"

#include <optional>
#include <string>
#include <utility>

#include "core/json_text.h"

namespace kestrane::commands {

void add_session_commands(Registry& registry) {
    (void)registry.add(command("session_refresh_token_read", Access::app_page, "", [](Call call) {
        call.host->read_secret(
            refresh_token_secret,
            [respond = call.respond](const Result<std::optional<std::string>>& kept) {
                if (!kept) {
                    respond(Answer::error(kept.error().message));
                    return;
                }
                // Having no token is a normal answer, null; a kept one is sent as a quoted JSON
                // string.
                respond(Answer::json(!kept.value() ? "null" : json_string_text(*kept.value())));
            });
    }));
    (void)registry.add(command<std::string>(
        "session_refresh_token_write", Access::app_page, "",
        [](const CommandArgs& args) { return args.text("token"); },
        [](std::string token, Call call) {
            // An empty token leaves this unset, so the host receives no value instead of an empty
            // string.
            std::optional<std::string> value;
            if (!token.empty()) {
                value = std::move(token);
            }
            call.host->write_secret(
                refresh_token_secret, value, [respond = call.respond](const Result<void>& written) {
                    respond(written ? Answer::null() : Answer::error(written.error().message));
                });
        }));
}

}  // namespace kestrane::commands
