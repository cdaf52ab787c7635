/*
 * Lets pages register for events and send them, as four commands over the Bridge. Each command
 * pairs a reader, which turns the JSON arguments into a Listening or an Emission or returns an
 * error, with a body that passes the values to the Bridge and answers. Listeners belong to the
 * calling view, whose id comes from the Call and not from the arguments.
 */
#include "commands/event/event_commands.h"

#include <string>

#include "commands/bridge.h"
#include "core/json_text.h"

namespace kestrane::commands {
namespace {

struct Listening {
    std::string event;
    std::uint64_t handler = 0;
};

struct Emission {
    std::string event;
    std::string payload_json;
    std::string target;  // only for emit_to
};

// Serves both listen and unlisten, so both need `event` and `handler`; the first argument that
// fails decides the error.
Result<Listening> read_listening(const CommandArgs& args) {
    auto event = args.text("event");
    if (!event) {
        return event.error();
    }
    auto handler = args.id("handler");
    if (!handler) {
        return handler.error();
    }
    return Listening{std::move(event).value(), handler.value()};
}

std::string payload_of(const CommandArgs& args) {
    // A payload left out is sent as JSON null, so listeners still receive valid JSON.
    const auto* payload = args.value("payload");
    return payload == nullptr ? "null" : json_text(*payload);
}

Result<Emission> read_emission(const CommandArgs& args) {
    auto event = args.text("event");
    if (!event) {
        return event.error();
    }
    return Emission{std::move(event).value(), payload_of(args), {}};
}

// Builds on read_emission, so a bad `event` is reported before a bad `target`. The target is
// required here, while a plain emission leaves it empty.
Result<Emission> read_targeted_emission(const CommandArgs& args) {
    auto emission = read_emission(args);
    if (!emission) {
        return emission;
    }
    auto target = args.text("target");
    if (!target) {
        return target.error();
    }
    emission.value().target = std::move(target).value();
    return emission;
}

}  // namespace

void add_event_commands(Registry& registry) {
    (void)registry.add(command<Listening>(
        "event.listen", Access::granted, "", read_listening, [](const Listening& args, Call call) {
            call.bridge->listen(call.view, args.handler, args.event);
            // The answer repeats the page's own handler id as a JSON number, for example 7 for
            // handler 7.
            call.respond(Answer::json(std::to_string(args.handler)));
        }));
    (void)registry.add(command<Listening>("event.unlisten", Access::granted, "", read_listening,
                                          [](const Listening& args, Call call) {
                                              call.bridge->unlisten(call.view, args.handler);
                                              call.respond(
                                                  Answer::json(std::to_string(args.handler)));
                                          }));
    (void)registry.add(command<Emission>("event.emit", Access::granted, "", read_emission,
                                         [](const Emission& args, Call call) {
                                             call.bridge->emit(args.event, args.payload_json);
                                             // Null says only that the event was passed on; the
                                             // page does not learn whether any view was listening.
                                             call.respond(Answer::null());
                                         }));
    (void)registry.add(
        command<Emission>("event.emit_to", Access::granted, "", read_targeted_emission,
                          [](const Emission& args, Call call) {
                              call.bridge->emit_to(args.event, args.payload_json, args.target);
                              call.respond(Answer::null());
                          }));
}

}  // namespace kestrane::commands
