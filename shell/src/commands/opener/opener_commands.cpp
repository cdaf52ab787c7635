/*
 * Registers the command that passes a page's address to the host for opening. The plugin scope
 * decides first, and the host gets the text of the admitted address, not the string the page sent.
 */
#include "commands/opener/opener_commands.h"

#include "context/url_pattern.h"

namespace kestrane::commands {

void add_opener_commands(Registry& registry) {
    auto open_url = command<std::string>(
        "opener.open_url", Access::granted, "opener",
        [](const CommandArgs& args) { return args.text("url"); },
        [](const std::string& url, Call call) {
            // A missing scope means that no address is allowed, not that all are.
            if (call.grant.plugin_scope == nullptr) {
                call.respond(Answer::error("The address \"" + url + "\" is not allowed."));
                return;
            }
            auto admitted = context::admit(*call.grant.plugin_scope, url);
            if (!admitted) {
                call.respond(Answer::error(admitted.error().message));
                return;
            }
            // `respond` is copied into the callback because the host may finish after `call` is
            // gone.
            call.host->open_address(
                admitted.value().text(), [respond = call.respond](const Result<void>& opened) {
                    respond(opened ? Answer::null() : Answer::error(opened.error().message));
                });
        });
    // One press opens at most one address.
    open_url.needs_user_gesture = true;
    (void)registry.add(std::move(open_url));
}

}  // namespace kestrane::commands
