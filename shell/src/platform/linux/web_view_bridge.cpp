/*
 * Carries page messages to the page bridge and answers back on WebKitGTK, and does the window,
 * clipboard, keyring and link work that commands ask for. content_manager_for sets up the scripts
 * and a ViewEnd; attach then ties that ViewEnd to its web view and window, whose signals reach the
 * bridge through its owner pointer. The ViewEnd belongs to the content manager's message handler,
 * not to the bridge, and its owner becomes null when the view or the bridge goes. Calls that
 * finish later keep their callback on the heap until the completion takes it back.
 */
#include "platform/linux/web_view_bridge.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include <libsecret/secret.h>

#include "core/bridge_message.h"
#include "core/url.h"
#include "platform/linux/page_scripts.h"
#include "platform/main_thread.h"

namespace kestrane::platform::linux_shell {

// One web view's end of the bridge.
struct ViewEnd {
    // Null once the view has been destroyed or the bridge is gone; signal handlers test it before
    // they call into the bridge.
    WebViewBridge* owner = nullptr;
    ViewId id = 0;
    // Both pointers are null until attach and again after forget; they are borrowed, with no
    // reference taken.
    WebKitWebView* view = nullptr;
    GtkWindow* window = nullptr;
    // Where the primary button went down on the page, in root coordinates,
    // while it is held: a title bar drag starts from there, not from wherever
    // the pointer has got to by the time the page asks for the move.
    bool primary_held = false;
    double press_x_root = 0;
    double press_y_root = 0;
};

namespace {

// The scripts go to the top frame of the application's own pages and nowhere else.
const std::string app_pages = std::string(app_origin) + "/*";

// The answer channel of one message: answers once, on the main thread.
struct PendingReply {
    // Holds a reference of its own, as message does: the signal only lends both for the length of
    // the handler, while the answer may come much later.
    WebKitScriptMessageReply* reply;
    JSCValue* message;  // kept for its JavaScript context
    // Atomic because the answer may be given from any thread.
    std::atomic<bool> answered = false;

    PendingReply(WebKitScriptMessageReply* r, JSCValue* m)
        : reply(webkit_script_message_reply_ref(r)), message(JSC_VALUE(g_object_ref(m))) {}
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;
    PendingReply(PendingReply&&) = delete;
    PendingReply& operator=(PendingReply&&) = delete;
    ~PendingReply() {
        webkit_script_message_reply_unref(reply);
        g_object_unref(message);
    }

    // Builds the envelope in the JavaScript context the message came from. Bytes are not part of
    // the envelope's JSON: they are added afterwards as its string property "data".
    void send(const Answer& answer) const {
        JSCContext* context = jsc_value_get_context(message);
        JSCValue* envelope = jsc_value_new_from_json(context, answer_envelope(answer).c_str());
        if (answer.kind == Answer::Kind::bytes) {
            const std::string text = byte_text_from_bytes(answer.bytes);
            // The length goes along with the text, so a zero byte inside it does not end the
            // string early.
            GBytes* utf8 = g_bytes_new(text.data(), text.size());
            JSCValue* data = jsc_value_new_string_from_bytes(context, utf8);
            g_bytes_unref(utf8);
            jsc_value_object_set_property(envelope, "data", data);
            g_object_unref(data);
        }
        webkit_script_message_reply_return_value(reply, envelope);
        g_object_unref(envelope);
    }
};

Respond make_respond(WebKitScriptMessageReply* reply, JSCValue* message) {
    // A command answers, and lets go of its answer channel, on its own thread; the reply and the
    // script value are the web view's and are freed on the main thread (freed elsewhere, they
    // corrupted the script engine's heap and the program crashed under load).
    auto pending = share_from_main_thread(new PendingReply(reply, message));
    return [pending](Answer answer) {
        // exchange returns the earlier value: the first caller sees false and goes on, and a
        // second one, even at the same moment on another thread, sees true and its answer is
        // dropped.
        if (pending->answered.exchange(true)) {
            return;
        }
        // The posted work holds its own share of the channel, so the channel lasts until the
        // answer is sent even if the command has already let go of it.
        post_to_main_thread([pending, answer = std::move(answer)] { pending->send(answer); });
    };
}

// Empty for a null view or one that has no address yet; receive then does not count the view as an
// application page.
std::string view_uri(WebKitWebView* view) {
    const char* uri = view == nullptr ? nullptr : webkit_web_view_get_uri(view);
    return uri == nullptr ? "" : uri;
}

// A script of the given source wrapped as a function of one JSON argument.
std::string wrapped(std::string_view source, std::string_view parameter,
                    const nlohmann::json& argument) {
    // With the parameter KESTRANE_WINDOW and the label "main" the script ends in
    // })({"bridge":true,"label":"main"}); so the value is a local of the function and not a global
    // of the page. The newline before the closing brace keeps a line comment at the end of the
    // source from swallowing it. Since dump escapes quotes and backslashes, a label cannot break
    // out of its string.
    return "(function (" + std::string(parameter) + ") {\n\"use strict\";\n" + std::string(source) +
           "\n})(" + argument.dump() + ");";
}

// What the page runtime is told about its window: the label, and whether a
// bridge listens (without one, every call fails at once instead of waiting).
nlohmann::json runtime_window(const std::string& label, bool bridge) {
    return nlohmann::json{{"label", label}, {"bridge", bridge}};
}

// `world` null: the page's own world.
void add_script(WebKitUserContentManager* manager, const std::string& source, const char* world) {
    // WebKit reads the list up to the null entry, so that entry must stay last.
    const std::array<const char*, 2> allow = {app_pages.c_str(), nullptr};
    WebKitUserScript* script =
        world == nullptr
            ? webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow.data(),
                                     nullptr)
            : webkit_user_script_new_for_world(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world,
                                               allow.data(), nullptr);
    // The manager takes its own reference to the script, so ours is dropped right after.
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}

// For code called from C callbacks: an exception must not unwind through GLib's or WebKit's
// frames, so it ends here as a line on the error stream.
template <typename Body>
void guarded(const char* where, Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrane: %s failed: %s\n", where, error.what());
    } catch (...) {
        std::fprintf(stderr, "kestrane: %s failed\n", where);
    }
}

gboolean on_message(WebKitUserContentManager* /*manager*/, JSCValue* message,
                    WebKitScriptMessageReply* reply, gpointer data) {
    auto* end = static_cast<ViewEnd*>(data);
    guarded("bridge message", [end, message, reply] {
        if (end->owner != nullptr) {
            end->owner->receive(*end, message, reply);
        }
    });
    // TRUE marks the message as handled, also when it was refused, the owner is gone or handling
    // it threw.
    return TRUE;
}

// GLib calls this when the message handler is disconnected, at the latest when the content manager
// is freed. It is the one place a ViewEnd is deleted.
void free_view(gpointer data, GClosure* /*closure*/) {
    delete static_cast<ViewEnd*>(data);
}

void on_web_view_destroyed(GtkWidget* /*widget*/, gpointer data) {
    auto* end = static_cast<ViewEnd*>(data);
    // forget clears the owner, so a repeated destroy signal does nothing.
    if (end->owner != nullptr) {
        end->owner->forget(*end);
    }
}

bool is_maximized(GtkWidget* window) {
    GdkWindow* native = gtk_widget_get_window(window);
    // A window that is not realized has no GdkWindow yet and counts as not maximized.
    return native != nullptr && (gdk_window_get_state(native) & GDK_WINDOW_STATE_MAXIMIZED) != 0;
}

void on_size_allocate(GtkWidget* window, GdkRectangle* size, gpointer data) {
    auto* end = static_cast<ViewEnd*>(data);
    if (end->owner != nullptr) {
        end->owner->window_changed(*end, size->width, size->height, is_maximized(window));
    }
}

gboolean on_window_state(GtkWidget* window, GdkEventWindowState* state, gpointer data) {
    auto* end = static_cast<ViewEnd*>(data);
    if (end->owner != nullptr) {
        // The maximized state comes from the event; the size is the one allocated so far. If the
        // change also resizes the window, size-allocate reports the new size.
        end->owner->window_changed(*end, gtk_widget_get_allocated_width(window),
                                   gtk_widget_get_allocated_height(window),
                                   (state->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0);
    }
    return FALSE;
}

gboolean on_button_press(GtkWidget* /*view*/, GdkEventButton* event, gpointer data) {
    auto* end = static_cast<ViewEnd*>(data);
    if (end->owner != nullptr) {
        end->owner->user_input(*end, event->time);
    }
    // A double click sends an extra event of type GDK_2BUTTON_PRESS after its second press. It is
    // reported as input above, but does not set the drag start again.
    if (event->button == 1 && event->type == GDK_BUTTON_PRESS) {
        end->primary_held = true;
        end->press_x_root = event->x_root;
        end->press_y_root = event->y_root;
    }
    // FALSE lets the event go on to the web view, so the page still gets its click.
    return FALSE;
}

gboolean on_key_press(GtkWidget* /*view*/, GdkEventKey* event, gpointer data) {
    auto* end = static_cast<ViewEnd*>(data);
    if (end->owner != nullptr) {
        end->owner->user_input(*end, event->time);
    }
    return FALSE;
}

gboolean on_button_release(GtkWidget* /*view*/, GdkEventButton* event, gpointer data) {
    // Uses the ViewEnd alone, so it needs no owner. Releasing another button leaves a held primary
    // press as it is.
    if (event->button == 1) {
        static_cast<ViewEnd*>(data)->primary_held = false;
    }
    return FALSE;
}

}  // namespace

WebViewBridge::WebViewBridge(std::shared_ptr<PageBridge> bridge, Hooks hooks)
    : bridge_(std::move(bridge)), hooks_(std::move(hooks)) {
    // Must use the member: the parameter of nearly the same name has been moved from and is null
    // by now.
    bridge_->attach(this);
}

WebViewBridge::~WebViewBridge() {
    // Detaches first, so the page bridge no longer has this object as its host. The ViewEnds are
    // not deleted, since their message handlers own them; with a null owner their later signals
    // are ignored.
    bridge_->attach(nullptr);
    for (auto& [id, end] : views_) {
        end->owner = nullptr;
    }
}

WebKitUserContentManager* WebViewBridge::content_manager_without_bridge(const std::string& label) {
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    add_script(manager,
               wrapped(page_runtime_source(), "KESTRANE_WINDOW", runtime_window(label, false)),
               nullptr);
    return manager;
}

WebKitUserContentManager* WebViewBridge::content_manager_for(const std::string& label) {
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    add_script(manager,
               wrapped(page_runtime_source(), "KESTRANE_WINDOW", runtime_window(label, true)),
               nullptr);
    // The key is an argument of this script alone, which runs in the shell's own world; the
    // runtime script above is passed only the label and the flag.
    add_script(manager,
               wrapped(bridge_world_source(), "KESTRANE_KEY", nlohmann::json(bridge_->key())),
               bridge_world_name);
    webkit_user_content_manager_register_script_message_handler_with_reply(
        manager, bridge_handler_name, bridge_world_name);
    // Ids count up from 1 and are not given out twice, so a command still holding the id of a
    // closed view cannot reach a newer one.
    auto* end = new ViewEnd{.owner = this, .id = next_view_++, .view = nullptr, .window = nullptr};
    views_[end->id] = end;
    // Announced before the manager is handed out, so the page bridge knows the id and its label
    // before any message bears it.
    bridge_->view_added(end->id, label);
    // The part after the two colons must equal bridge_handler_name, or no message arrives. From
    // here on the handler owns the ViewEnd and frees it through free_view.
    g_signal_connect_data(manager, "script-message-with-reply-received::kestrane",
                          G_CALLBACK(on_message), end, free_view, GConnectFlags{});
    // A borrowed pointer by which attach finds the ViewEnd again; no destroy function is given,
    // because the handler above already frees it.
    g_object_set_data(G_OBJECT(manager), "kestrane-bridge-view", end);
    return manager;
}

void WebViewBridge::attach(WebKitUserContentManager* manager, WebKitWebView* web_view,
                           GtkWindow* window) {
    auto* end = static_cast<ViewEnd*>(g_object_get_data(G_OBJECT(manager), "kestrane-bridge-view"));
    // A manager from content_manager_without_bridge carries no ViewEnd, so a popup gets none of
    // these signals.
    if (end == nullptr) {
        return;
    }
    end->view = web_view;
    end->window = window;
    g_signal_connect(web_view, "destroy", G_CALLBACK(on_web_view_destroyed), end);
    g_signal_connect(web_view, "button-press-event", G_CALLBACK(on_button_press), end);
    g_signal_connect(web_view, "button-release-event", G_CALLBACK(on_button_release), end);
    // Presses the user made, which the clipboard and opener commands need.
    g_signal_connect(web_view, "key-press-event", G_CALLBACK(on_key_press), end);
    // The client's title bar follows the size and the maximized state.
    g_signal_connect(window, "size-allocate", G_CALLBACK(on_size_allocate), end);
    g_signal_connect(window, "window-state-event", G_CALLBACK(on_window_state), end);
}

void WebViewBridge::user_input(ViewEnd& end, std::uint32_t event_time) {
    bridge_->user_input(end.id, event_time);
}

// Null for an id that was never given out or whose view has been forgotten; callers must test it.
ViewEnd* WebViewBridge::find(ViewId view) const {
    const auto found = views_.find(view);
    return found == views_.end() ? nullptr : found->second;
}

void WebViewBridge::receive(ViewEnd& end, JSCValue* message, WebKitScriptMessageReply* reply) {
    if (jsc_value_is_string(message) == FALSE) {
        return;  // refused: the reply goes unused and nothing is kept
    }
    // Taken as bytes with a length, so a zero character inside the message does not cut it short.
    GBytes* utf8 = jsc_value_to_string_as_bytes(message);
    gsize length = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(utf8, &length));
    // For an empty message the data pointer may be null, which gives an empty frame. The frame
    // only points into utf8, so it is valid just for this call and whatever is kept of it must be
    // copied.
    const std::string_view frame(data == nullptr ? "" : data, length);
    // The slash matters: without it, an address that merely begins with the same characters, such
    // as the origin followed by ".other", would count as an application page. The address is the
    // one the view has when the message is handled.
    const bool app_page = view_uri(end.view).starts_with(std::string(app_origin) + "/");
    // A refused message drops its answer channel at once: nothing of it is kept.
    (void)bridge_->receive(end.id, app_page, frame, make_respond(reply, message));
    g_bytes_unref(utf8);
}

// Takes the view out of use but leaves the ViewEnd itself to free_view. Afterwards commands with
// this id answer that the window is gone, events for it are dropped, and later signals find no
// owner.
void WebViewBridge::forget(ViewEnd& end) {
    bridge_->view_removed(end.id);
    views_.erase(end.id);
    end.view = nullptr;
    end.window = nullptr;
    end.owner = nullptr;
}

void WebViewBridge::window_changed(ViewEnd& end, int width, int height, bool maximized) {
    if (end.view != nullptr) {
        bridge_->view_resized(end.id, width, height, maximized);
    }
}

Result<void> WebViewBridge::window_action(ViewId view, WindowAction action) {
    const ViewEnd* end = find(view);
    GtkWindow* window = end == nullptr ? nullptr : end->window;
    // Past this test end is not null either, since the window was read through it; the drag below
    // relies on that.
    if (window == nullptr) {
        return Error{"The window is gone."};
    }
    const bool maximized = gtk_window_is_maximized(window) != FALSE;
    switch (action) {
        case WindowAction::minimize:
            gtk_window_iconify(window);
            break;
        case WindowAction::unminimize:
            gtk_window_deiconify(window);
            break;
        case WindowAction::toggle_maximize_if_resizable:
            // A window of fixed size is left as it is and the action still succeeds; any other
            // goes on to the plain toggle.
            if (gtk_window_get_resizable(window) == FALSE) {
                break;
            }
            [[fallthrough]];
        case WindowAction::toggle_maximize:
            if (maximized) {
                gtk_window_unmaximize(window);
            } else {
                gtk_window_maximize(window);
            }
            break;
        case WindowAction::close:
            // Acts like the window's close button: a delete-event handler may still keep the
            // window open, so success here means only that closing was asked for.
            gtk_window_close(window);
            break;
        case WindowAction::show:
            gtk_widget_show(GTK_WIDGET(window));
            break;
        case WindowAction::focus:
            gtk_window_present(window);
            break;
        case WindowAction::start_dragging: {
            int x = 0;
            int y = 0;
            // A press at 100.7, 40.2 starts the move from 100, 40, even if the pointer has moved
            // on since. If the button has already been released, the pointer's present position is
            // used.
            if (end->primary_held) {
                x = static_cast<int>(end->press_x_root);
                y = static_cast<int>(end->press_y_root);
            } else {
                GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
                GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
                gdk_device_get_position(pointer, nullptr, &x, &y);
            }
            gtk_window_begin_move_drag(window, 1, x, y, GDK_CURRENT_TIME);
            break;
        }
    }
    // GTK has been given the request; the window manager carries it out later and may refuse.
    return success();
}

Result<bool> WebViewBridge::window_query(ViewId view, WindowQuery query) {
    const ViewEnd* end = find(view);
    GtkWindow* window = end == nullptr ? nullptr : end->window;
    if (window == nullptr) {
        return Error{"The window is gone."};
    }
    if (query == WindowQuery::maximized) {
        return gtk_window_is_maximized(window) != FALSE;
    }
    // Minimized is read from the GdkWindow's state; a window not yet realized has none and counts
    // as not minimized.
    GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window));
    return native != nullptr && (gdk_window_get_state(native) & GDK_WINDOW_STATE_ICONIFIED) != 0;
}

void WebViewBridge::read_clipboard_text(std::function<void(std::optional<std::string>)> done) {
    using Done = std::function<void(std::optional<std::string>)>;
    // The callback is copied to the heap because the text arrives after this method has returned.
    // GTK takes a plain function and one pointer, so the lambda captures nothing and the callback
    // travels as the pointer.
    gtk_clipboard_request_text(
        gtk_clipboard_get(GDK_SELECTION_CLIPBOARD),
        +[](GtkClipboard* /*clipboard*/, const gchar* text, gpointer data) {
            // Takes the callback back and frees it on each way out. Null text, when the clipboard
            // holds none, becomes no value, while an empty text stays a value.
            const std::unique_ptr<Done> answer(static_cast<Done*>(data));
            (*answer)(text == nullptr ? std::nullopt : std::optional<std::string>(text));
        },
        new Done(std::move(done)));
}

void WebViewBridge::open_address(const std::string& address,
                                 std::function<void(Result<void>)> done) {
    using Done = std::function<void(Result<void>)>;
    // Asynchronous, so the main thread goes on serving windows while the system finds and starts
    // the handler.
    g_app_info_launch_default_for_uri_async(
        address.c_str(), nullptr, nullptr,
        +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Done> answer(static_cast<Done*>(data));
            GError* error = nullptr;
            if (g_app_info_launch_default_for_uri_finish(result, &error) == FALSE) {
                std::string message = "The address could not be opened: ";
                // The text is copied before the error is cleared, since clearing frees it.
                message += error != nullptr ? error->message : "no handler";
                g_clear_error(&error);
                (*answer)(Error{message});
                return;
            }
            (*answer)(success());
        },
        new Done(std::move(done)));
}

namespace {

// The program's entries in the user's keyring (the desktop's Secret Service), one per name.
const SecretSchema* secret_schema() {
    // Made on first use and kept until the process ends. Entries are told apart by the single
    // attribute "name"; with SECRET_SCHEMA_NONE the schema's own name must match as well, so
    // another program's entry with an equal "name" is not found.
    static SecretSchema* const schema =
        secret_schema_new("com.kestrane.app.Secret", SECRET_SCHEMA_NONE, "name",
                          SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

// Takes over the error and frees it. The caller's pointer is not reset, so it must not be used or
// freed again. An error saying "locked" with the word "read" gives "The keyring could not be read:
// locked".
std::string keyring_error(const char* what, GError* error) {
    std::string message = std::string("The keyring could not be ") + what + ": ";
    message += error != nullptr ? error->message : "no answer";
    g_clear_error(&error);
    return message;
}

}  // namespace

void WebViewBridge::read_secret(const std::string& name,
                                std::function<void(Result<std::optional<std::string>>)> done) {
    using Done = std::function<void(Result<std::optional<std::string>>)>;
    secret_password_lookup(
        secret_schema(), nullptr,
        +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Done> answer(static_cast<Done*>(data));
            GError* error = nullptr;
            // Null means two things: with an error set the lookup failed, without one there is no
            // entry of that name, which is a success with no value.
            gchar* kept = secret_password_lookup_finish(result, &error);
            // Guarded so that a throwing callback neither reaches GLib nor skips freeing the
            // secret below.
            guarded("keyring read", [&] {
                if (error != nullptr) {
                    (*answer)(Error{keyring_error("read", error)});
                } else if (kept == nullptr) {
                    (*answer)(std::optional<std::string>());
                } else {
                    (*answer)(std::optional<std::string>(kept));
                }
            });
            // Clears libsecret's copy of the secret before freeing it, and accepts null.
            secret_password_free(kept);
        },
        new Done(std::move(done)), "name", name.c_str(), nullptr);
}

void WebViewBridge::write_secret(const std::string& name, const std::optional<std::string>& value,
                                 std::function<void(Result<void>)> done) {
    using Done = std::function<void(Result<void>)>;
    // Just one of the two calls below gets this pointer, and its completion frees it.
    auto* answer = new Done(std::move(done));
    // An empty string is a value and is stored; only a missing one removes the entry.
    if (value) {
        // An entry already kept under the same name is replaced, so there stays one per name.
        secret_password_store(
            secret_schema(), SECRET_COLLECTION_DEFAULT, "Kestrane sign-in", value->c_str(), nullptr,
            +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
                const std::unique_ptr<Done> answer(static_cast<Done*>(data));
                GError* error = nullptr;
                const bool stored = secret_password_store_finish(result, &error) != FALSE;
                guarded("keyring write", [&] {
                    (*answer)(stored ? success()
                                     : Result<void>(Error{keyring_error("written", error)}));
                });
            },
            answer, "name", name.c_str(), nullptr);
        return;
    }
    secret_password_clear(
        secret_schema(), nullptr,
        +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Done> answer(static_cast<Done*>(data));
            GError* error = nullptr;
            // False without an error: there was nothing to remove.
            (void)secret_password_clear_finish(result, &error);
            // Only the error decides, so removing a name that was never stored succeeds.
            guarded("keyring write", [&] {
                (*answer)(error == nullptr ? success()
                                           : Result<void>(Error{keyring_error("written", error)}));
            });
        },
        answer, "name", name.c_str(), nullptr);
}

// Runs in the shell's own world, which exists only on application pages.
void WebViewBridge::deliver_event(ViewId view, std::string_view event,
                                  const std::string& payload_json) {
    const ViewEnd* end = find(view);
    // An event for a view that is gone, or not yet attached, is dropped without a report.
    if (end == nullptr || end->view == nullptr) {
        return;
    }
    // Event "tick" with payload {"n":1} runs
    // window.__kestraneDeliver&&window.__kestraneDeliver("tick",{"n":1}); and does nothing where
    // that function is not defined. The event name is quoted here, but the payload goes in as it
    // is and must already be valid JSON.
    const std::string script = "window.__kestraneDeliver&&window.__kestraneDeliver(" +
                               nlohmann::json(std::string(event)).dump() + "," + payload_json +
                               ");";
    // The length -1 means the script ends at its zero byte. With no completion callback, an
    // exception thrown by the script is not noticed here.
    webkit_web_view_evaluate_javascript(end->view, script.c_str(), -1, bridge_world_name, nullptr,
                                        nullptr, nullptr, nullptr);
}

void WebViewBridge::request_restart() {
    // The hook may be left empty, and the request then does nothing.
    if (hooks_.request_restart) {
        hooks_.request_restart();
    }
}

std::string WebViewBridge::engine_version() const {
    return std::to_string(webkit_get_major_version()) + "." +
           std::to_string(webkit_get_minor_version()) + "." +
           std::to_string(webkit_get_micro_version());
}

bool WebViewBridge::plugin_registered(std::string_view name) const {
    // Without a hook, no plugin counts as registered.
    return hooks_.plugin_registered && hooks_.plugin_registered(name);
}

}  // namespace kestrane::platform::linux_shell
