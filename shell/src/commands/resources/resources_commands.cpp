#include "commands/resources/resources_commands.h"

#include "commands/bridge.h"

namespace kestrane::commands {

// An id that names nothing is closed already: the answer is the same.
void add_resources_commands(Registry& registry) {
    (void)registry.add(command<std::uint64_t>(
        "resources.close", Access::granted, "",
        [](const CommandArgs& args) { return args.id("rid"); },
        [](std::uint64_t id, Call call) {
            call.bridge->close_resource(id);
            call.respond(Answer::null());
        }));
}

}  // namespace kestrane::commands
