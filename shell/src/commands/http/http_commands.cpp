/*
 * Runs the HTTP requests of pages as numbered resources kept by the bridge. A fetch only admits
 * the address and stores the request; sending looks that resource up, runs the blocking exchange
 * in a task, then replaces the request with a second resource that holds the body, whose id goes
 * out with the status and headers. Both stages use one resource type, and a flag tells them apart,
 * so that sending or reading with an id from the other stage is refused. The limits on places and
 * on bytes held are shared between calls and are released by the destructors of the objects that
 * hold them.
 */
#include "commands/http/http_commands.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "commands/bridge.h"
#include "core/json_text.h"
#include "platform/task_runtime.h"

namespace kestrane::commands {
namespace {

using nlohmann::json;

// The largest piece one read hands out: a body of 150,000 bytes goes out as 65,536, 65,536 and
// 18,928 bytes, then as an empty piece that marks the end.
constexpr std::size_t body_chunk = std::size_t{64} * 1024;
constexpr std::uint64_t redirect_cap = 1000;

// A request waiting to be sent, then the answer's body being read.
struct HttpResource final : Resource {
    HttpRequest request;
    // Borrowed from the grant of the call that made the request, so it must outlive the exchange.
    // It stays null in a body resource, which sends nothing.
    const context::UrlScope* scope = nullptr;
    // Atomic because `cancel` sets it while the exchange may be reading it on another thread.
    std::atomic<bool> cancelled = false;
    bool is_response = false;
    std::vector<std::uint8_t> body;
    HeldBytes held;  // the body's share of the answer budget, given back when it goes
    // Bytes of `body` already handed out; it never passes the body's size.
    std::size_t read = 0;
};

// A place among the requests under way, given back however the request ends.
struct SlotHeld {
    // Takes no place itself: `try_take` must have succeeded before one of these is built, or the
    // count would fall by a place nobody took. Copies and moves are barred because each extra
    // object would give the same place back again.
    SlotHeld() = default;
    SlotHeld(const SlotHeld&) = delete;
    SlotHeld& operator=(const SlotHeld&) = delete;
    SlotHeld(SlotHeld&&) = delete;
    SlotHeld& operator=(SlotHeld&&) = delete;
    ~SlotHeld() { request_slots().give_back(); }
};

Error not_there(std::uint64_t id) {
    return Error{"The resource " + std::to_string(id) + " does not exist."};
}

// The resource the call names by `rid`, when it is an HTTP one in the wanted state.
Result<std::shared_ptr<HttpResource>> named_resource(const Call& call, std::uint64_t id,
                                                     bool response) {
    // The cast also gives null for a resource of another kind, so such an id gets the same answer
    // as one that does not exist.
    auto held = std::dynamic_pointer_cast<HttpResource>(call.bridge->resource(id));
    if (!held) {
        return not_there(id);
    }
    if (held->is_response != response) {
        return Error{"The resource " + std::to_string(id) + " does not fit `" + call.name + "`."};
    }
    return held;
}

Result<std::uint64_t> read_rid(const CommandArgs& args) {
    return args.id("rid");
}

// The address is checked before anything is stored, so a refused one leaves no resource behind.
// The answer is the bare id as JSON text, such as 7.
void fetch(HttpRequest request, Call call) {
    if (call.grant.command_scope == nullptr) {
        call.respond(Answer::error("The address \"" + request.url + "\" is not allowed."));
        return;
    }
    if (auto admitted = context::admit(*call.grant.command_scope, request.url); !admitted) {
        call.respond(Answer::error(admitted.error().message));
        return;
    }
    auto resource = std::make_shared<HttpResource>();
    resource->scope = call.grant.command_scope;
    resource->request = std::move(request);
    call.respond(Answer::json(std::to_string(call.bridge->add_resource(std::move(resource)))));
}

// Returns as soon as the task is started; a request that gets that far is answered by the task's
// last step.
void send(std::uint64_t id, const Call& call) {
    auto found = named_resource(call, id, false);
    if (!found) {
        call.respond(Answer::error(found.error().message));
        return;
    }
    auto resource = std::move(found).value();
    // Taken before the task starts, so that a call over the limit is refused at once. The request
    // resource is left in place then, and the same id can be sent again later.
    if (!request_slots().try_take()) {
        call.respond(Answer::error("Too many requests to local servers at once (" +
                                   std::to_string(max_requests_in_flight) +
                                   "); wait for one to finish."));
        return;
    }
    // From here the body counts against the total shared by all requests as well as against the
    // request's own cap.
    resource->request.budget = &answer_budget();
    Bridge* bridge = call.bridge;
    // The task holds its own pointer to the resource, so `cancel` can drop the id while the
    // exchange is still using the request and its flag.
    platform::spawn_task([bridge, resource, respond = call.respond, id]() -> asio::awaitable<void> {
        // Values cross the awaits through shared holders, never as the
        // result of a co_await, which this compiler may destroy twice.
        auto outcome = std::make_shared<std::optional<Result<HttpResponse>>>();
        auto request = [resource, outcome] {
            // Given back when the blocking job ends, also by an exception. An answer that waits to
            // be read therefore holds memory but no place.
            const SlotHeld slot;
            outcome->emplace(
                perform_http_request(resource->request, *resource->scope, resource->cancelled));
        };
        co_await platform::run_http_blocking(std::move(request));
        auto finish = [bridge, outcome, respond, id] {
            // Dropped whatever the outcome, so a failed exchange leaves no request behind and a
            // finished one cannot be sent again under the same id.
            bridge->drop_resource(id);
            auto& response = **outcome;
            if (!response) {
                respond(Answer::error(response.error().message));
                return;
            }
            auto& answer = response.value();
            json headers = json::array();
            // Pairs in an array keep the order and any repeated name, such as two Set-Cookie
            // headers; an object would keep one value for each name.
            for (const auto& [name, value] : answer.headers) {
                headers.push_back({name, value});
            }
            auto body = std::make_shared<HttpResource>();
            body->is_response = true;
            body->body = std::move(answer.body);
            // The budget share moves with the bytes, so it is given back only when the body
            // resource itself is destroyed.
            body->held = std::move(answer.held);
            const std::uint64_t body_id = bridge->add_resource(std::move(body));
            const json reply = {{"status", answer.status},
                                {"statusText", answer.status_text},
                                {"url", answer.url},
                                {"headers", headers},
                                {"rid", body_id}};
            respond(Answer::json(json_text(reply)));
        };
        co_await platform::on_main_thread(std::move(finish));
    });
}

// Takes an id of either stage, unlike `cancel_body`. This call gets its own null answer; a send
// that is under way is still answered by its task.
void cancel(std::uint64_t id, Call call) {
    auto held = std::dynamic_pointer_cast<HttpResource>(call.bridge->resource(id));
    if (!held) {
        call.respond(Answer::error(not_there(id).message));
        return;
    }
    // Dropping the id alone would not stop a running exchange, since the task keeps the resource
    // alive; the flag is what reaches it.
    held->cancelled = true;
    call.bridge->drop_resource(id);
    call.respond(Answer::null());
}

// Each call hands out the next piece. The empty piece after the last byte drops the resource, so
// one more read gets the "does not exist" error. An empty body gives that empty piece on the first
// read.
void read_body(std::uint64_t id, Call call) {
    auto found = named_resource(call, id, true);
    if (!found) {
        call.respond(Answer::error(found.error().message));
        return;
    }
    auto& resource = *found.value();
    const std::size_t count = std::min(body_chunk, resource.body.size() - resource.read);
    const auto from = resource.body.begin() + static_cast<std::ptrdiff_t>(resource.read);
    std::vector<std::uint8_t> chunk(from, from + static_cast<std::ptrdiff_t>(count));
    resource.read += count;
    if (count == 0) {
        call.bridge->drop_resource(id);
    }
    call.respond(Answer::raw(std::move(chunk)));
}

// Lets a page give up a body early instead of reading it to the end; the id of an unsent request
// is refused here.
void cancel_body(std::uint64_t id, Call call) {
    auto found = named_resource(call, id, true);
    if (!found) {
        call.respond(Answer::error(found.error().message));
        return;
    }
    call.bridge->drop_resource(id);
    call.respond(Answer::null());
}

}  // namespace

// Fields the page leaves out keep the defaults of `HttpRequest`, and the first bad argument ends
// the reading with its error. The budget is not set here but when the request is sent.
Result<HttpRequest> read_fetch_arguments(const CommandArgs& args) {
    HttpRequest request;
    auto url = args.text("url");
    if (!url) {
        return url.error();
    }
    request.url = std::move(url).value();
    if (args.value("method") != nullptr) {
        auto method = args.text("method");
        if (!method) {
            return method.error();
        }
        // The method is written into the request line, where a space or a line break would change
        // how the rest is read.
        if (!is_http_token(method.value())) {
            return args.invalid(
                "method", "expected an HTTP method (letters, digits and !#$%&'*+-.^_`|~), found " +
                              describe_json_value(*args.value("method")));
        }
        request.method = std::move(method).value();
    }
    if (args.given("headers")) {
        const auto& headers = *args.value("headers");
        if (!headers.is_array()) {
            return args.invalid("headers", "expected an array of [name, value] pairs, found " +
                                               describe_json_value(headers));
        }
        for (const auto& pair : headers) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() ||
                !pair[1].is_string()) {
                return args.invalid("headers", "expected an array of [name, value] pairs");
            }
            request.headers.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
        }
    }
    if (args.given("body")) {
        auto bytes = args.bytes("body");
        if (!bytes) {
            return bytes.error();
        }
        request.body = std::move(bytes).value();
    }
    if (args.given("connectTimeout")) {
        auto ms = args.id("connectTimeout");
        if (!ms) {
            return ms.error();
        }
        request.connect_timeout_ms = static_cast<long>(ms.value());
    }
    if (args.given("timeout")) {
        auto ms = args.id("timeout");
        if (!ms) {
            return ms.error();
        }
        request.timeout_ms = static_cast<long>(ms.value());
    }
    if (args.given("maxRedirections")) {
        auto count = args.id("maxRedirections");
        if (!count) {
            return count.error();
        }
        // Clamped, not refused: 5000 becomes 1000. The minimum is taken on the 64-bit value, so
        // the narrowing to int cannot overflow.
        request.max_redirections = static_cast<int>(std::min(count.value(), redirect_cap));
    }
    return request;
}

// Each command pairs an argument reader with its handler, so a handler sees only arguments that
// were read without error. The four that act on a resource share `read_rid`.
void add_http_commands(Registry& registry) {
    (void)registry.add(
        command<HttpRequest>("http.fetch", Access::granted, "http", read_fetch_arguments, fetch));
    (void)registry.add(
        command<std::uint64_t>("http.fetch_send", Access::granted, "http", read_rid, send));
    (void)registry.add(
        command<std::uint64_t>("http.fetch_cancel", Access::granted, "http", read_rid, cancel));
    (void)registry.add(command<std::uint64_t>("http.fetch_read_body", Access::granted, "http",
                                              read_rid, read_body));
    (void)registry.add(command<std::uint64_t>("http.fetch_cancel_body", Access::granted, "http",
                                              read_rid, cancel_body));
}

}  // namespace kestrane::commands
