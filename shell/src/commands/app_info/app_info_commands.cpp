/*
 * Answers questions about the program from two sources. Version, name and identifier become JSON
 * text once, when the commands are added, so a later change to the configuration does not show;
 * the engine's version is asked of the host at each call.
 */
#include "commands/app_info/app_info_commands.h"

#include "core/json_text.h"

namespace kestrane::commands {
namespace {

Command constant(const char* name, const std::string& value) {
    return command(name, Access::granted, "", [answer = json_string_text(value)](const Call& call) {
        call.respond(Answer::json(answer));
    });
}

}  // namespace

void add_app_info_commands(Registry& registry, const context::Configuration& config) {
    (void)registry.add(constant("app.version", config.version));
    (void)registry.add(constant("app.name", config.product_name));
    (void)registry.add(constant("app.identifier", config.identifier));
    (void)registry.add(command("app.shell_version", Access::granted, "", [](const Call& call) {
        call.respond(Answer::json(json_string_text(call.host->engine_version())));
    }));
}

}  // namespace kestrane::commands
