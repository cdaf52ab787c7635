/*
 * Gathers the commands of the feature folders into one Registry, which a Bridge then takes over
 * and searches by command name. Two of the steps need more than the registry: the application
 * information reads the configuration, and the deep links need their shared state.
 */
#include "commands/all_commands.h"

#include "commands/app_info/app_info_commands.h"
#include "commands/clipboard/clipboard_commands.h"
#include "commands/deep_link/deep_link_commands.h"
#include "commands/event/event_commands.h"
#include "commands/http/http_commands.h"
#include "commands/opener/opener_commands.h"
#include "commands/pos/pos_commands.h"
#include "commands/process/process_commands.h"
#include "commands/resources/resources_commands.h"
#include "commands/session/session_commands.h"
#include "commands/updater/updater_commands.h"
#include "commands/window/window_commands.h"

namespace kestrane::commands {

Registry build_registry(const context::Configuration& config,
                        std::shared_ptr<DeepLinks> deep_links) {
    Registry registry;
    add_app_info_commands(registry, config);
    add_window_commands(registry);
    add_event_commands(registry);
    add_resources_commands(registry);
    add_clipboard_commands(registry);
    add_opener_commands(registry);
    add_http_commands(registry);
    add_process_commands(registry);
    add_updater_commands(registry);
    // The command keeps a share of the DeepLinks object, so it answers with links accepted after
    // this point too.
    add_deep_link_commands(registry, std::move(deep_links));
    add_pos_commands(registry);
    add_session_commands(registry);
    return registry;
}

}  // namespace kestrane::commands
