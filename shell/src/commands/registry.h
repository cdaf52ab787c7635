// Every operation a page can call, as one table: its name, how its arguments
// are read and its body. The dispatcher (bridge.h) checks the grants for all
// of them in one place, reads the arguments with the entry's reader and
// answers a reading error itself, so a body only ever sees arguments that
// are whole. Adding a command is one entry and one file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/grants.h"
#include "core/answer.h"
#include "core/command_args.h"
#include "core/result.h"
#include "platform/page_bridge.h"

namespace kestrane::commands {

class Bridge;

// Who may call a command.
enum class Access {
    granted,   // a plugin operation ("plugin.operation"): the grant table decides
    app_page,  // one of the application's own commands: any window, from an app page only
};

// Everything a body may use besides its arguments.
struct Call {
    std::string name;
    platform::ViewId view = 0;
    std::string window_label;
    context::Grant grant;             // the scopes that bind the call
    std::vector<std::uint8_t> bytes;  // the arguments when the page sent raw bytes
    Bridge* bridge = nullptr;         // events, resources
    platform::BridgeHost* host = nullptr;
    Respond respond;  // answers once, from any thread
};

struct Command {
    std::string name;
    Access access = Access::granted;
    // A plugin that must have been registered for the command to run ("" for none);
    // before that the command is not available.
    std::string plugin;
    // Runs only right after the user pressed a key or a mouse button in the calling
    // view, once per press (see `Bridge::user_input`), so that a page script cannot
    // read the clipboard or open addresses unprompted.
    bool needs_user_gesture = false;
    // Reads the arguments and runs the body, or answers the reading error.
    std::function<void(const CommandArgs&, Call)> run;
};

// Builds an entry from a typed reader and a body that takes what it read.
template <typename Args>
Command command(std::string name, Access access, std::string plugin,
                std::function<Result<Args>(const CommandArgs&)> read,
                std::function<void(Args, Call)> body) {
    Command entry{std::move(name), access, std::move(plugin), false, {}};
    entry.run = [read = std::move(read), body = std::move(body)](const CommandArgs& arguments,
                                                                 Call call) {
        auto args = read(arguments);
        if (!args) {
            call.respond(Answer::error(args.error().message));
            return;
        }
        body(std::move(args).value(), std::move(call));
    };
    return entry;
}

// A command without arguments.
Command command(std::string name, Access access, std::string plugin,
                std::function<void(Call)> body);

class Registry {
  public:
    // Refuses a second entry of the same name.
    Result<void> add(Command command);
    [[nodiscard]] const Command* find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> names() const;

  private:
    std::map<std::string, Command, std::less<>> commands_;
};

// "The operation `plugin.operation` is not available in this version of Kestrane."
std::string not_available(std::string_view name);

}  // namespace kestrane::commands
