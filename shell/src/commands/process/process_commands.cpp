/*
 * Registers the restart command, which answers its page before it asks the host to restart the
 * program.
 */
#include "commands/process/process_commands.h"

namespace kestrane::commands {

void add_process_commands(Registry& registry) {
    (void)registry.add(command("process.restart", Access::granted, "process", [](Call call) {
        call.respond(Answer::null());
        call.host->request_restart();
    }));
}

}  // namespace kestrane::commands
