#include "commands/clipboard/clipboard_commands.h"

#include "core/json_text.h"

namespace kestrane::commands {

void add_clipboard_commands(Registry& registry) {
    auto read_text =
        command("clipboard.read_text", Access::granted, "clipboard-manager", [](Call call) {
            call.host->read_clipboard_text(
                [respond = call.respond](const std::optional<std::string>& text) {
                    respond(Answer::json(!text ? "null" : json_string_text(*text)));
                });
        });
    // What another program copied is read only when the user asks for it (Edit › Paste).
    read_text.needs_user_gesture = true;
    (void)registry.add(std::move(read_text));
}

}  // namespace kestrane::commands
