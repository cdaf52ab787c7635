#include "commands/deep_link/deep_link_commands.h"

namespace kestrane::commands {

// Runs on the main thread, like everything else that touches `links`.
void add_deep_link_commands(Registry& registry, std::shared_ptr<DeepLinks> links) {
    (void)registry.add(command("deep-link.get_current", Access::granted, "deep-link",
                               [links = std::move(links)](const Call& call) {
                                   call.respond(Answer::json(links->current_json()));
                               }));
}

}  // namespace kestrane::commands
