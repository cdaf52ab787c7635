/*
 * Carries messages between the pages shown in WebKit web views and the native side of the shell. A
 * page's message is decoded, checked against this bridge's key and against the grants, and then
 * run by the app handler, a built-in operation or a plugin; the answer returns through a Respond
 * callback that posts it to the main thread. Events go the other way, as script evaluated in views
 * that listen for them. content_manager_for has to come before attach, which looks up the window
 * record stored on the manager. HTTP resources and plugin handles share one id counter, so a page
 * can close either kind by id.
 */
#include "platform/linux/bridge.h"

#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <span>
#include <stdexcept>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "context/grants.h"
#include "lib/command_args.h"
#include "platform/bridge_message.h"
#include "platform/http_client.h"
#include "platform/linux/bridge_script.h"
#include "platform/runtime.h"
#include "platform/tasks.h"

namespace kestrane::platform::linux_shell {

using nlohmann::json;

// One window's end of the bridge. Replies to messages that failed the key
// check are kept here unanswered until the view goes away, so such a call
// never settles.
struct BridgeView {
    // Set to null when the Bridge is destroyed first, since the record belongs to the WebKit
    // manager's signal connection and can outlive it.
    Bridge* bridge = nullptr;
    std::string label;
    // Null until attach runs and again after forget; emit and window_changed skip the record while
    // it is null.
    WebKitWebView* view = nullptr;
    GtkWindow* window = nullptr;
    std::map<std::uint64_t, std::string> listeners;  // handler id -> event
    // Holds one reference for each entry, released in the destructor.
    std::vector<WebKitScriptMessageReply*> unanswered;
    // The last size and state reported to the page, which lets window_changed drop repeats.
    int width = 0;
    int height = 0;
    bool maximized = false;

    ~BridgeView() {
        for (auto* reply : unanswered) {
            webkit_script_message_reply_unref(reply);
        }
    }
};

// Serves two stages of one exchange: first the prepared request, later the response body that the
// page reads in pieces. is_response tells them apart, and http_operation uses it to refuse
// operations meant for the other stage.
struct HttpResource {
    HttpRequest request;
    // Not owned. It is kept from fetch so that the later send can hand the same scope to the HTTP
    // client.
    const context::UrlScope* scope = nullptr;
    // Atomic because fetch_cancel may set it while perform_http_request, which holds a reference
    // to it, is still running.
    std::atomic<bool> cancelled = false;
    bool is_response = false;
    std::vector<std::uint8_t> body;
    // Offset of the first byte not yet handed to the page; it never passes body.size().
    std::size_t read = 0;
};

namespace {

constexpr std::size_t body_chunk = 64 * 1024;
constexpr std::string_view app_page_prefix = "app://localhost/";
constexpr std::string_view resized_event = "window://resized";

// Turns 32 random bytes into 64 lowercase hex characters. The Bridge constructor calls it, so a
// failure here means that no bridge is built.
std::string random_key() {
    unsigned char bytes[32];
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked for, so the loop continues from where the last
    // call stopped until the buffer is full.
    while (filled < sizeof bytes) {
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got <= 0) {
            throw std::runtime_error("no random bytes for the bridge key");
        }
        filled += static_cast<std::size_t>(got);
    }
    static const char* digits = "0123456789abcdef";
    std::string key;
    for (const unsigned char byte : bytes) {
        // High four bits first: the byte 0xA7 becomes the characters a and 7.
        key += digits[byte >> 4U];
        key += digits[byte & 15U];
    }
    return key;
}

std::string not_available(std::string_view plugin, std::string_view operation) {
    return "The operation `" + std::string(plugin) + "." + std::string(operation) +
           "` is not available in this version of Kestrane.";
}

// The answer channel of one message: answers once, on the main thread.
struct PendingReply {
    WebKitScriptMessageReply* reply;
    JSCValue* message;  // kept for its JavaScript context
    // Atomic because an answer may come from a thread other than the main one.
    std::atomic<bool> answered = false;

    // Takes its own references, since the answer is sent after the signal handler that supplied
    // both objects may have returned.
    PendingReply(WebKitScriptMessageReply* r, JSCValue* m)
        : reply(webkit_script_message_reply_ref(r)), message(JSC_VALUE(g_object_ref(m))) {}
    // A copy would release the same two references a second time, so the object is shared through
    // a shared_ptr instead.
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;
    ~PendingReply() {
        webkit_script_message_reply_unref(reply);
        g_object_unref(message);
    }

    // Builds the reply from the JSON envelope. A bytes answer gets its content added afterwards as
    // a string property named data, so the raw content does not pass through the JSON parser.
    void send(const Answer& answer) const {
        JSCContext* context = jsc_value_get_context(message);
        JSCValue* envelope = jsc_value_new_from_json(context, answer_envelope(answer).c_str());
        if (answer.kind == Answer::Kind::bytes) {
            const std::string text = byte_text_from_bytes(answer.bytes);
            // The length goes along with the text, so a zero character inside it does not end the
            // string early.
            GBytes* utf8 = g_bytes_new(text.data(), text.size());
            JSCValue* data = jsc_value_new_string_from_bytes(context, utf8);
            g_bytes_unref(utf8);
            jsc_value_object_set_property(envelope, "data", data);
            g_object_unref(data);
        }
        // WebKit takes what it needs from the envelope without taking over our reference, which is
        // why it is still released below.
        webkit_script_message_reply_return_value(reply, envelope);
        g_object_unref(envelope);
    }
};

// The returned callback can be copied freely; the copies share one PendingReply, which is freed
// with the last of them.
Respond make_respond(WebKitScriptMessageReply* reply, JSCValue* message) {
    auto pending = std::make_shared<PendingReply>(reply, message);
    return [pending](Answer answer) {
        // exchange lets exactly one caller through, even when two threads answer at once. Later
        // answers are dropped, so callers may send a fallback error without knowing whether an
        // answer was already given.
        if (pending->answered.exchange(true)) {
            return;
        }
        // WebKit and JavaScript objects belong to the main thread, so only the finished answer
        // crosses over and the JavaScript values are built there.
        post_to_main_thread([pending, answer = std::move(answer)] { pending->send(answer); });
    };
}

// An integer argument of any size up to 2^53 (what a page's numbers hold exactly).
Result<std::uint64_t> read_id(std::string_view command, const json& arguments, const char* key) {
    const auto found = arguments.find(key);
    const std::string prefix = "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: ";
    if (found == arguments.end()) {
        return Error{prefix + "missing key `" + key + "`"};
    }
    // The parser stores a non-negative integer literal as unsigned, so 7 passes, while -1, 7.0 and
    // a quoted 7 all get the error.
    if (!found->is_number_unsigned()) {
        return Error{prefix + "expected a resource id, found " + describe_json_value(*found)};
    }
    return found->get<std::uint64_t>();
}

// The false argument turns parse exceptions off. Malformed text, null, arrays and plain values all
// become an empty object, so callers can look up keys without checking the type first.
json parse_object(const std::string& text) {
    auto value = json::parse(text, nullptr, false);
    return value.is_object() ? value : json::object();
}

// Gives an empty string when there is no view or no address yet; that does not match
// app_page_prefix, so receive treats such a page as not local.
std::string view_uri(WebKitWebView* view) {
    const char* uri = view == nullptr ? nullptr : webkit_web_view_get_uri(view);
    return uri == nullptr ? "" : uri;
}

gboolean on_message(WebKitUserContentManager* /*manager*/, JSCValue* message,
                    WebKitScriptMessageReply* reply, gpointer data) {
    auto* view = static_cast<BridgeView*>(data);
    // An exception must not unwind into the C code that emitted the signal, so it ends here with a
    // line on stderr.
    try {
        view->bridge->receive(*view, message, reply);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrane: bridge message failed: %s\n", error.what());
    }
    // TRUE tells WebKit that the message is handled; the reply itself can follow later.
    return TRUE;
}

// The one place that deletes a BridgeView. GLib calls it when the signal connection made in
// content_manager_for is torn down.
void free_view(gpointer data, GClosure* /*closure*/) { delete static_cast<BridgeView*>(data); }

// Only detaches the record from the bridge and the widgets; the memory is left to free_view.
void on_web_view_destroyed(GtkWidget* /*widget*/, gpointer data) {
    auto* view = static_cast<BridgeView*>(data);
    if (view->bridge != nullptr) {
        view->bridge->forget(view);
    }
}

bool is_maximized(GtkWidget* window) {
    GdkWindow* native = gtk_widget_get_window(window);
    // A window has no GdkWindow before it is realized, and then counts as not maximized.
    return native != nullptr && (gdk_window_get_state(native) & GDK_WINDOW_STATE_MAXIMIZED) != 0;
}

void on_size_allocate(GtkWidget* window, GdkRectangle* size, gpointer data) {
    auto* view = static_cast<BridgeView*>(data);
    if (view->bridge != nullptr) {
        view->bridge->window_changed(*view, size->width, size->height, is_maximized(window));
    }
}

gboolean on_window_state(GtkWidget* window, GdkEventWindowState* state, gpointer data) {
    auto* view = static_cast<BridgeView*>(data);
    if (view->bridge != nullptr) {
        // Takes the maximized state from the event itself, while the size is the one currently
        // allocated.
        view->bridge->window_changed(*view, gtk_widget_get_allocated_width(window),
                                     gtk_widget_get_allocated_height(window),
                                     (state->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0);
    }
    // FALSE lets the other handlers of this event run as well.
    return FALSE;
}

}  // namespace

// Records the program path and arguments at startup, for restart_program to use later. The key is
// made once here and is shared by all windows of this bridge.
Bridge::Bridge(const context::AppContext& context, BridgeHooks hooks)
    : context_(context), hooks_(std::move(hooks)), key_(random_key()) {
    char path[4096];
    // On Linux this link reads with a " (deleted)" suffix once the running file has been replaced,
    // so the path taken now stays usable after an update in place.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0) {
        // readlink does not write a terminating zero, so the length it returns sets the end of the
        // string.
        program_.assign(path, static_cast<std::size_t>(length));
    }
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    // Arguments are separated by zero bytes. For "app", zero, "--x", zero (8 bytes), the first
    // pass takes 0 to 3 and moves to 4, the second takes 4 to 7 and moves to 8, which ends the
    // loop. An empty argument between two zero bytes is kept.
    for (std::size_t start = 0; start < all.size();) {
        const auto end = all.find('\0', start);
        arguments_.push_back(all.substr(start, end - start));
        // Without a closing zero, substr has already taken the rest of the text, so jumping to the
        // end stops the loop.
        start = end == std::string::npos ? all.size() : end + 1;
    }
}

// The records are not deleted here, since their signal connections own them; clearing the pointer
// keeps the size and destroy handlers from calling into a bridge that is gone.
Bridge::~Bridge() {
    for (auto* view : views_) {
        view->bridge = nullptr;
    }
}

// Sets up one window's channel before its web view exists. The new manager is returned to the
// caller, and the BridgeView made here lives as long as the signal connection on it.
WebKitUserContentManager* Bridge::content_manager_for(const std::string& label) {
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    const std::string source = bridge_script(key_, label);
    // Runs before the page's own scripts, so the bridge object is there when they start. It goes
    // into the top frame only, so embedded frames do not receive the script that holds the key.
    WebKitUserScript* script = webkit_user_script_new(
        source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
        nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, bridge_handler_name,
                                                                            nullptr);
    auto* view = new BridgeView();
    view->bridge = this;
    view->label = label;
    views_.push_back(view);
    // The signal detail after the two colons has to equal bridge_handler_name, or messages would
    // not reach on_message. Passing free_view hands ownership of the record to this connection.
    g_signal_connect_data(manager, "script-message-with-reply-received::kestrane", G_CALLBACK(on_message),
                          view, free_view, GConnectFlags{});
    // Stored without a destroy function, as the signal connection already owns the record; this
    // entry only lets attach find it again.
    g_object_set_data(G_OBJECT(manager), "kestrane-bridge-view", view);
    return manager;
}

void Bridge::attach(WebKitUserContentManager* manager, WebKitWebView* web_view, GtkWindow* window) {
    auto* view = static_cast<BridgeView*>(g_object_get_data(G_OBJECT(manager), "kestrane-bridge-view"));
    // A manager that did not come from content_manager_for has no record, and is left alone.
    if (view == nullptr) {
        return;
    }
    view->view = web_view;
    view->window = window;
    g_signal_connect(web_view, "destroy", G_CALLBACK(on_web_view_destroyed), view);
    // The client's title bar follows the size and the maximized state.
    g_signal_connect(window, "size-allocate", G_CALLBACK(on_size_allocate), view);
    g_signal_connect(window, "window-state-event", G_CALLBACK(on_window_state), view);
}

// Both window signals end here, often with nothing new. The record starts at 0 by 0 and not
// maximized, so the first real size is reported.
void Bridge::window_changed(BridgeView& view, int width, int height, bool maximized) {
    // A change of the maximized state alone still sends the event, even though the payload carries
    // just the size.
    if (view.view == nullptr || (width == view.width && height == view.height && maximized == view.maximized)) {
        return;
    }
    view.width = width;
    view.height = height;
    view.maximized = maximized;
    // Passing the label limits the event to this window; a page sees it only after listening for
    // resized_event.
    emit(resized_event, json{{"width", width}, {"height", height}}.dump(), &view.label);
}

// After this, emit no longer reaches the view and window operations answer that the window is
// gone. The record stays allocated until free_view runs.
void Bridge::forget(BridgeView* view) {
    std::erase(views_, view);
    view->view = nullptr;
    view->window = nullptr;
    view->listeners.clear();
}

// Replaces the running process with a fresh start of the same program and arguments. It does not
// return: either execv succeeds or the process exits.
void Bridge::restart_program() const {
    std::vector<char*> argv;
    for (const auto& argument : arguments_) {
        // execv asks for non-const pointers but leaves the strings unchanged; arguments_ keeps
        // them alive during the call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    execv(program_.c_str(), argv.data());
    // Reached only when execv has failed, since on success this code is no longer there to run.
    std::fprintf(stderr, "kestrane: the restart failed: %s\n", std::strerror(errno));
    // Ends at once, without running static destructors or exit handlers.
    std::_Exit(101);
}

// Sends an event to the views that listen for it, or only to those labelled only_label when that
// is given. payload_json is pasted into the script as it stands, so it must already be valid JSON
// text. Call it on the main thread, because it evaluates script in WebKit views.
void Bridge::emit(std::string_view event, const std::string& payload_json, const std::string* only_label) {
    if (event.empty()) {
        return;
    }
    // The leading test turns the script into a no-op on a page without the bridge object. The key
    // and event name go through json so that quotes and backslashes in them are escaped.
    const std::string script = "window.__KESTRANE_INTERNALS__&&window.__KESTRANE_INTERNALS__.deliver(" +
                               json(key_).dump() + "," + json(std::string(event)).dump() + "," +
                               payload_json + ");";
    for (auto* view : views_) {
        if (view->view == nullptr || (only_label != nullptr && view->label != *only_label)) {
            continue;
        }
        // One matching handler is enough: the script is evaluated once per view, however many
        // handler ids are registered for the event.
        const bool listening = std::any_of(view->listeners.begin(), view->listeners.end(),
                                           [event](const auto& entry) { return entry.second == event; });
        if (listening) {
            webkit_web_view_evaluate_javascript(view->view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                                nullptr, nullptr);
        }
    }
}

// Handles one message in a fixed order: decode, compare the key, find the grant, run. Nothing from
// the message is acted on before the key has matched.
void Bridge::receive(BridgeView& view, JSCValue* message, WebKitScriptMessageReply* reply) {
    // Starts as an error so that a message that is not a string takes the same path as one that
    // fails to decode.
    Result<std::vector<std::uint8_t>> bytes = Error{"not a frame"};
    if (jsc_value_is_string(message)) {
        GBytes* utf8 = jsc_value_to_string_as_bytes(message);
        gsize length = 0;
        const auto* data = static_cast<const char*>(g_bytes_get_data(utf8, &length));
        bytes = bytes_from_byte_text(std::string_view(data == nullptr ? "" : data, length));
        g_bytes_unref(utf8);
    }
    auto decoded = bytes ? decode_bridge_message(bytes.value()) : Result<BridgeMessage>(bytes.error());
    // The decode result is tested first, because value() may be read only when decoding succeeded.
    if (!decoded || !same_key(key_, decoded.value().key)) {
        view.unanswered.push_back(webkit_script_message_reply_ref(reply));
        return;
    }
    auto& call = decoded.value();
    Respond respond = make_respond(reply, message);
    const bool local_page = view_uri(view.view).starts_with(app_page_prefix);

    // A name without a dot is an app command. Otherwise the first dot splits it: window.close
    // gives plugin window and operation close, and a.b.c gives a and b.c.
    const auto dot = call.name.find('.');
    if (dot == std::string::npos) {
        if (auto allowed = context::decide_app_command(call.name, local_page); !allowed) {
            respond(Answer::error(allowed.error().message));
            return;
        }
        const std::string name = call.name;
        CommandCall command{.name = call.name,
                            .arguments_json = std::move(call.arguments_json),
                            .window_label = view.label,
                            .bytes = std::move(call.bytes),
                            .respond = respond};
        // The command holds a copy of respond, so the original is still usable here. If the
        // handler answered and then returned false, the error is dropped, because only the first
        // answer counts.
        if (!hooks_.app_handler || !hooks_.app_handler(std::move(command))) {
            respond(Answer::error("Command " + name + " not found"));
        }
        return;
    }
    const std::string plugin = call.name.substr(0, dot);
    const std::string operation = call.name.substr(dot + 1);
    // Decides on plugin, operation, window label and page origin together, so one window may be
    // granted what another is refused.
    auto grant = context::decide_plugin_call(context_.capabilities, plugin, operation, view.label, local_page);
    if (!grant) {
        respond(Answer::error(grant.error().message));
        return;
    }
    run_operation(view, plugin, operation, call.arguments_json, &grant.value(), respond);
}

// Tries the built-in operations first, then the plugin's own operations, and last answers that the
// operation is not available. The app, window and event branches always return, so a plugin
// registered under one of those names is not asked.
void Bridge::run_operation(BridgeView& view, std::string_view plugin, std::string_view operation,
                           const std::string& arguments_json, const void* grant_pointer, Respond respond) {
    // Must point to a context::Grant. It lives in receive's stack frame, so callbacks that run
    // later must not keep this pointer.
    const auto& grant = *static_cast<const context::Grant*>(grant_pointer);
    // Counts each plugin as not registered when the hook is unset.
    const auto registered = [this](std::string_view name) {
        return hooks_.plugin_registered && hooks_.plugin_registered(name);
    };
    if (plugin == "app") {
        const auto& config = context_.config;
        if (operation == "version") {
            respond(Answer::json(json(config.version).dump()));
        } else if (operation == "name") {
            respond(Answer::json(json(config.product_name).dump()));
        } else if (operation == "identifier") {
            respond(Answer::json(json(config.identifier).dump()));
        } else if (operation == "shell_version") {
            respond(Answer::json(json(std::to_string(webkit_get_major_version()) + "." +
                                      std::to_string(webkit_get_minor_version()) + "." +
                                      std::to_string(webkit_get_micro_version()))
                                     .dump()));
        } else {
            respond(Answer::error(not_available(plugin, operation)));
        }
        return;
    }
    if (plugin == "window") {
        window_operation(view, operation, respond);
        return;
    }
    if (plugin == "event") {
        event_operation(view, operation, arguments_json, respond);
        return;
    }
    if (plugin == "resources" && operation == "close") {
        auto id = read_id("resources.close", parse_object(arguments_json), "rid");
        if (!id) {
            respond(Answer::error(id.error().message));
            return;
        }
        // Handles and HTTP resources draw their ids from the same counter, so an id is found in at
        // most one of the two maps.
        if (const auto held = plugin_handles_.find(id.value()); held != plugin_handles_.end()) {
            // Copied out first, because erasing the entry invalidates held.
            const PluginHandle released = held->second;
            plugin_handles_.erase(held);
            const auto* operations =
                hooks_.plugin_operations ? hooks_.plugin_operations(released.plugin) : nullptr;
            if (operations != nullptr && operations->release) {
                operations->release(released.handle);
            }
        } else {
            // Erasing an unknown id does nothing, so closing twice still answers null.
            resources_.erase(id.value());
        }
        respond(Answer::null());
        return;
    }
    // The operation is granted under the name clipboard, but the plugin is registered as
    // clipboard-manager.
    if (plugin == "clipboard" && operation == "read_text" && registered("clipboard-manager")) {
        // GTK passes a single plain pointer through to the callback, so the responder moves to the
        // heap; the callback takes it back into a unique_ptr, which frees it.
        auto* shared = new Respond(std::move(respond));
        gtk_clipboard_request_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD),
                                   +[](GtkClipboard*, const gchar* text, gpointer data) {
                                       // A clipboard without text answers JSON null. Invalid UTF-8
                                       // is replaced, as the default handling would throw inside a
                                       // C callback.
                                       std::unique_ptr<Respond> answer(static_cast<Respond*>(data));
                                       (*answer)(Answer::json(text == nullptr ? "null" : json(text).dump(
                                           -1, ' ', false, json::error_handler_t::replace)));
                                   },
                                   shared);
        return;
    }
    if (plugin == "opener" && operation == "open_url" && registered("opener")) {
        const CommandArgs args("opener.open_url", arguments_json);
        auto url = args.text("url");
        if (!url) {
            respond(Answer::error(url.error().message));
            return;
        }
        // No scope means that no address is granted, not that all are.
        if (grant.plugin_scope == nullptr) {
            respond(Answer::error("The address \"" + url.value() + "\" is not allowed."));
            return;
        }
        // What is opened is the text of the admitted address, not the string the page sent.
        auto admitted = context::admit(*grant.plugin_scope, url.value());
        if (!admitted) {
            respond(Answer::error(admitted.error().message));
            return;
        }
        auto* shared = new Respond(std::move(respond));
        g_app_info_launch_default_for_uri_async(
            admitted.value().text().c_str(), nullptr, nullptr,
            +[](GObject*, GAsyncResult* result, gpointer data) {
                std::unique_ptr<Respond> answer(static_cast<Respond*>(data));
                GError* error = nullptr;
                if (g_app_info_launch_default_for_uri_finish(result, &error) == FALSE) {
                    std::string message = "The address could not be opened: ";
                    // Keeps the message complete even if the launch fails without giving an error
                    // object.
                    message += error != nullptr ? error->message : "no handler";
                    g_clear_error(&error);
                    (*answer)(Answer::error(message));
                    return;
                }
                (*answer)(Answer::null());
            },
            shared);
        return;
    }
    if (plugin == "http" && registered("http")) {
        // HTTP calls are held to the command scope, while opener above uses the plugin scope.
        http_operation(operation, arguments_json, grant.command_scope, respond);
        return;
    }
    if (plugin == "process" && operation == "restart" && registered("process")) {
        // The answer is queued before the restart is requested.
        respond(Answer::null());
        if (hooks_.request_restart) {
            hooks_.request_restart();
        }
        return;
    }
    if (const auto* operations = hooks_.plugin_operations ? hooks_.plugin_operations(plugin) : nullptr;
        operations != nullptr && operations->run) {
        plugin_operation(view, plugin, *operations, operation, arguments_json, std::move(respond));
        return;
    }
    respond(Answer::error(not_available(plugin, operation)));
}

// A plugin's own operation. The page names a handle by its resource id and
// may pass `onEvent`, a channel id it listens on as the event
// "<plugin>://channel/<id>"; the events go to the calling window only.
void Bridge::plugin_operation(BridgeView& view, std::string_view plugin, const PluginOperations& operations,
                              std::string_view operation, const std::string& arguments_json, Respond respond) {
    const std::string command = std::string(plugin) + "." + std::string(operation);
    json arguments = parse_object(arguments_json);
    // The page knows only this bridge's ids, so the id is swapped for the plugin's own handle: if
    // id 12 stands for handle 3, the plugin receives 3.
    if (arguments.contains("handle")) {
        auto id = read_id(command, arguments, "handle");
        if (!id) {
            respond(Answer::error(id.error().message));
            return;
        }
        const auto held = plugin_handles_.find(id.value());
        // A handle of another plugin gets the same answer as one that does not exist.
        if (held == plugin_handles_.end() || held->second.plugin != plugin) {
            respond(Answer::error("The resource " + std::to_string(id.value()) + " does not exist."));
            return;
        }
        arguments["handle"] = held->second.handle;
    }
    // Without onEvent the plugin still gets a callable channel, which discards what is sent.
    std::function<void(std::string)> channel = [](const std::string&) {};
    if (arguments.contains("onEvent") && !arguments["onEvent"].is_null()) {
        auto id = read_id(command, arguments, "onEvent");
        if (!id) {
            respond(Answer::error(id.error().message));
            return;
        }
        arguments.erase("onEvent");
        channel = [this, label = view.label,
                   event = std::string(plugin) + "://channel/" + std::to_string(id.value())](std::string payload) {
            post_to_main_thread([this, label, event, payload = std::move(payload)] { emit(event, payload, &label); });
        };
    }
    // A handle in the answer becomes a resource id of this bridge, on the main thread.
    Respond answer = [this, owner = std::string(plugin), respond = std::move(respond)](Answer given) {
        // The plugin may answer from another thread, while plugin_handles_ and next_resource_ have
        // no lock and are changed on the main thread.
        post_to_main_thread([this, owner, respond, given = std::move(given)]() mutable {
            if (given.kind == Answer::Kind::value) {
                json value = json::parse(given.text, nullptr, false);
                if (value.is_object() && value.contains("handle") && value["handle"].is_number_unsigned()) {
                    const std::uint64_t id = next_resource_++;
                    // Remembers the owner, which the lookup above compares and resources.close
                    // uses to find the release function.
                    plugin_handles_[id] = PluginHandle{owner, value["handle"].get<std::uint64_t>()};
                    value["handle"] = id;
                    given = Answer::json(value.dump(-1, ' ', false, json::error_handler_t::replace));
                }
            }
            respond(std::move(given));
        });
    };
    // The arguments are written out again after the changes above; text that was not a JSON object
    // reaches the plugin as an empty object.
    operations.run(PluginCall{.operation = std::string(operation),
                              .arguments_json = arguments.dump(),
                              .channel = std::move(channel),
                              .respond = std::move(answer)});
}

// Operations that change the window fall through to the null answer at the end; the queries answer
// with their value and return early.
void Bridge::window_operation(BridgeView& view, std::string_view operation, const Respond& respond) {
    GtkWindow* window = view.window;
    // True before attach and after the web view has been destroyed.
    if (window == nullptr) {
        respond(Answer::error("The window is gone."));
        return;
    }
    const bool maximized = gtk_window_is_maximized(window) != FALSE;
    if (operation == "minimize") {
        gtk_window_iconify(window);
    } else if (operation == "unminimize") {
        gtk_window_deiconify(window);
    } else if (operation == "toggle_maximize" ||
               (operation == "internal_toggle_maximize" && gtk_window_get_resizable(window) != FALSE)) {
        // internal_toggle_maximize gets here only for a resizable window; toggle_maximize does not
        // make that test.
        if (maximized) {
            gtk_window_unmaximize(window);
        } else {
            gtk_window_maximize(window);
        }
    } else if (operation == "internal_toggle_maximize") {
        // A window that cannot be resized stays as it is.
    } else if (operation == "close") {
        // Asks for the close as the title bar button would, so a delete-event handler can still
        // refuse it.
        gtk_window_close(window);
    } else if (operation == "is_maximized") {
        respond(Answer::json(maximized ? "true" : "false"));
        return;
    } else if (operation == "is_minimized") {
        // A window that is not realized yet has no GdkWindow, and is reported as not minimized.
        GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window));
        const bool iconified =
            native != nullptr && (gdk_window_get_state(native) & GDK_WINDOW_STATE_ICONIFIED) != 0;
        respond(Answer::json(iconified ? "true" : "false"));
        return;
    } else if (operation == "show") {
        gtk_widget_show(GTK_WIDGET(window));
    } else if (operation == "set_focus") {
        gtk_window_present(window);
    } else if (operation == "start_dragging") {
        // The message carries no pointer position, so it is read from the device, in the root
        // window coordinates that the drag call expects.
        GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
        int x = 0;
        int y = 0;
        gdk_device_get_position(pointer, nullptr, &x, &y);
        // Button 1 is the primary button; the window manager then moves the window until it is
        // released.
        gtk_window_begin_move_drag(window, 1, x, y, GDK_CURRENT_TIME);
    } else {
        respond(Answer::error(not_available("window", operation)));
        return;
    }
    respond(Answer::null());
}

// Needs an event name for each operation, unlisten included, and reports a missing one before
// looking at the operation.
void Bridge::event_operation(BridgeView& view, std::string_view operation, const std::string& arguments_json,
                             const Respond& respond) {
    const std::string command = "event." + std::string(operation);
    const CommandArgs args(command, arguments_json);
    auto event = args.text("event");
    if (!event) {
        respond(Answer::error(event.error().message));
        return;
    }
    const json arguments = parse_object(arguments_json);
    if (operation == "listen" || operation == "unlisten") {
        auto id = read_id(command, arguments, "handler");
        if (!id) {
            respond(Answer::error(id.error().message));
            return;
        }
        if (operation == "listen") {
            // Listening again with the same handler id replaces its event. Ids are kept per view,
            // so two windows may use the same one.
            view.listeners[id.value()] = event.value();
        } else {
            // An unknown id is ignored, and the event name plays no part in the removal.
            view.listeners.erase(id.value());
        }
        respond(Answer::json(std::to_string(id.value())));
        return;
    }
    // A missing payload is delivered as null. Dumping the parsed value gives emit the valid JSON
    // text it needs.
    const auto payload = arguments.find("payload");
    const std::string payload_json =
        payload == arguments.end() ? "null" : payload->dump(-1, ' ', false, json::error_handler_t::replace);
    if (operation == "emit") {
        // Without a label this reaches all listening windows, the sender's among them.
        emit(event.value(), payload_json);
    } else if (operation == "emit_to") {
        auto target = args.text("target");
        if (!target) {
            respond(Answer::error(target.error().message));
            return;
        }
        emit(event.value(), payload_json, &target.value());
    } else {
        respond(Answer::error(not_available("event", operation)));
        return;
    }
    respond(Answer::null());
}

// Runs an exchange in steps. fetch checks and stores a request and returns its id; fetch_send
// performs it and returns a new id for the body; fetch_read_body is then called until it returns
// an empty chunk. fetch_cancel and fetch_cancel_body drop an exchange early.
void Bridge::http_operation(std::string_view operation, const std::string& arguments_json, const void* scope_pointer,
                            const Respond& respond) {
    // Must be null or point to a context::UrlScope; null refuses each address.
    const auto* scope = static_cast<const context::UrlScope*>(scope_pointer);
    const std::string command = "http." + std::string(operation);
    const json arguments = parse_object(arguments_json);
    if (operation == "fetch") {
        const CommandArgs args(command, arguments_json);
        auto url = args.text("url");
        if (!url) {
            respond(Answer::error(url.error().message));
            return;
        }
        if (scope == nullptr) {
            respond(Answer::error("The address \"" + url.value() + "\" is not allowed."));
            return;
        }
        // Refuses the address before anything is stored. The scope also goes to
        // perform_http_request when the request is sent.
        if (auto admitted = context::admit(*scope, url.value()); !admitted) {
            respond(Answer::error(admitted.error().message));
            return;
        }
        auto resource = std::make_shared<HttpResource>();
        resource->scope = scope;
        resource->request.url = url.value();
        // Tested separately because args.text reports a missing key as an error, while a request
        // without a method keeps the default.
        if (const auto method = arguments.find("method"); method != arguments.end()) {
            auto text = args.text("method");
            if (!text) {
                respond(Answer::error(text.error().message));
                return;
            }
            resource->request.method = text.value();
        }
        if (const auto headers = arguments.find("headers"); headers != arguments.end() && !headers->is_null()) {
            if (!headers->is_array()) {
                respond(Answer::error("invalid args `headers` for command `http.fetch`: expected an array of "
                                      "[name, value] pairs, found " + describe_json_value(*headers)));
                return;
            }
            for (const auto& pair : *headers) {
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                    respond(Answer::error("invalid args `headers` for command `http.fetch`: expected an array "
                                          "of [name, value] pairs"));
                    return;
                }
                resource->request.headers.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
            }
        }
        if (const auto body = arguments.find("body"); body != arguments.end() && !body->is_null()) {
            auto bytes = args.bytes("body");
            if (!bytes) {
                respond(Answer::error(bytes.error().message));
                return;
            }
            resource->request.body = std::move(bytes.value());
        }
        if (const auto timeout = arguments.find("connectTimeout"); timeout != arguments.end() && !timeout->is_null()) {
            auto ms = read_id(command, arguments, "connectTimeout");
            if (!ms) {
                respond(Answer::error(ms.error().message));
                return;
            }
            resource->request.connect_timeout_ms = static_cast<long>(ms.value());
        }
        if (const auto limit = arguments.find("maxRedirections"); limit != arguments.end() && !limit->is_null()) {
            auto count = read_id(command, arguments, "maxRedirections");
            if (!count) {
                respond(Answer::error(count.error().message));
                return;
            }
            // Capped before the cast, so a large number cannot overflow the int: 5000000000
            // becomes 1000.
            resource->request.max_redirections = static_cast<int>(std::min<std::uint64_t>(count.value(), 1000));
        }
        // Nothing has been sent yet; the request waits under this id until fetch_send.
        const std::uint64_t id = next_resource_++;
        resources_[id] = resource;
        respond(Answer::json(std::to_string(id)));
        return;
    }

    // From here on, each operation works on a stored resource and needs its id.
    auto id = read_id(command, arguments, "rid");
    if (!id) {
        respond(Answer::error(id.error().message));
        return;
    }
    const auto found = resources_.find(id.value());
    if (found == resources_.end()) {
        respond(Answer::error("The resource " + std::to_string(id.value()) + " does not exist."));
        return;
    }
    // This shared copy keeps the resource alive after its map entry is erased, which the send task
    // relies on when the page cancels.
    auto resource = found->second;
    if (operation == "fetch_send" && !resource->is_response) {
        const std::uint64_t request_id = id.value();
        // The entry stays in resources_ while the request runs, so fetch_cancel can still find it
        // and set its flag.
        spawn_task([this, resource, respond, request_id]() -> asio::awaitable<void> {
            // Values cross the awaits through shared holders, never as the
            // result of a co_await, which this compiler may destroy twice.
            auto outcome = std::make_shared<std::optional<Result<HttpResponse>>>();
            // Does the blocking transfer away from the map: it touches only the resource and the
            // outcome holder.
            auto request = [resource, outcome] {
                outcome->emplace(perform_http_request(resource->request, *resource->scope, resource->cancelled));
            };
            co_await run_blocking(std::move(request));
            // Runs on the main thread, since it changes resources_ and next_resource_.
            auto finish = [this, outcome, respond, request_id] {
                // Does nothing if fetch_cancel has already removed the entry.
                resources_.erase(request_id);
                // The first star opens the shared holder, the second the optional, which was
                // filled before run_blocking completed.
                auto& response = **outcome;
                if (!response) {
                    respond(Answer::error(response.error().message));
                    return;
                }
                auto& answer = response.value();
                json headers = json::array();
                for (const auto& [name, value] : answer.headers) {
                    headers.push_back({name, value});
                }
                // The body becomes a resource of its own under a new id, as the request's id ends
                // here.
                auto body = std::make_shared<HttpResource>();
                body->is_response = true;
                body->body = std::move(answer.body);
                const std::uint64_t body_id = next_resource_++;
                resources_[body_id] = body;
                const json reply = {{"status", answer.status},
                                    {"statusText", answer.status_text},
                                    {"url", answer.url},
                                    {"headers", headers},
                                    {"rid", body_id}};
                // Header values and status text need not be valid UTF-8; replacing bad bytes
                // avoids the exception that dump would otherwise throw.
                respond(Answer::json(reply.dump(-1, ' ', false, json::error_handler_t::replace)));
            };
            co_await on_main_thread(std::move(finish));
        });
        return;
    }
    if (operation == "fetch_cancel") {
        // Set on the shared object before the entry goes, so a transfer already under way sees the
        // flag through its own reference.
        resource->cancelled = true;
        resources_.erase(found);
        respond(Answer::null());
        return;
    }
    if (operation == "fetch_read_body" && resource->is_response) {
        // A body of 100000 bytes is read as 65536, then 34464, then 0 bytes.
        const std::size_t count = std::min(body_chunk, resource->body.size() - resource->read);
        std::vector<std::uint8_t> chunk(resource->body.begin() + static_cast<std::ptrdiff_t>(resource->read),
                                        resource->body.begin() + static_cast<std::ptrdiff_t>(resource->read + count));
        resource->read += count;
        // The empty chunk tells the page that the body has ended and also frees the id, so one
        // more read answers that the resource does not exist. An empty body gives that chunk on
        // the first read.
        if (count == 0) {
            resources_.erase(found);
        }
        respond(Answer::raw(std::move(chunk)));
        return;
    }
    if (operation == "fetch_cancel_body" && resource->is_response) {
        resources_.erase(found);
        respond(Answer::null());
        return;
    }
    // Reached by an unknown operation and by one used on the wrong stage, such as fetch_read_body
    // with a request's id.
    respond(Answer::error("The resource " + std::to_string(id.value()) + " does not fit `" + command + "`."));
}

}  // namespace kestrane::platform::linux_shell
