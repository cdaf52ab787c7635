// The shell on GTK 3 and WebKitGTK: one web context with a persistent profile
// shared by every window, the asset scheme, plugins and the event loop.
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/popup_target.h"
#include "core/url.h"
#include "platform/executable_swap.h"
#include "platform/linux/asset_scheme.h"
#include "platform/linux/web_view_bridge.h"
#include "platform/restart.h"
#include "platform/shell.h"
#include "platform/window_host.h"

namespace kestrane::platform {
namespace {

// Runs a callback's body so that no exception unwinds into the C code of GTK or WebKit that called
// it. Nothing is returned: callers that need a result write it through a captured reference, and
// whatever they wrote before a throw still stands afterwards.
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

std::string data_folder(const char* base, const std::string& identifier) {
    char* path = g_build_filename(base, identifier.c_str(), nullptr);
    std::string result = path;
    g_free(path);
    return result;
}

// The profile's folders hold the session (local storage) and the till's data: only the user
// may read them, whatever the umask made of them before.
void make_private_folder(const std::string& path) {
    // g_mkdir_with_parents leaves the mode of a folder that already exists as it was, hence the
    // chmod after it. A failure is only printed, and start-up goes on.
    if (g_mkdir_with_parents(path.c_str(), 0700) != 0 || g_chmod(path.c_str(), 0700) != 0) {
        std::fprintf(stderr, "kestrane: cannot make %s private\n", path.c_str());
    }
}

// Owns the web context, the bridge and the plugins for one run of the loop. The windows themselves
// belong to GTK: windows_ and main_view_ are borrowed pointers that the destroy handlers take out.
// Signal handlers and bridge hooks hold a plain pointer to this object, so it must stay at its
// address for as long as the loop runs.
class LinuxApp final : public App, public WindowHost {
  public:
    LinuxApp(ShellSettings settings, std::vector<Plugin> plugins,
             std::shared_ptr<PageBridge> bridge, SetupHook setup, ShellOptions options)
        : settings_(std::move(settings)),
          pending_plugins_(std::move(plugins)),
          page_bridge_(std::move(bridge)),
          setup_(std::move(setup)),
          options_(std::move(options)) {}

    ~LinuxApp() override {
        // This runs before the members are destroyed, so the reference is dropped while settings_,
        // whose assets the asset scheme points into, still exists. The pointer is null if run()
        // was never called.
        if (web_context_ != nullptr) {
            g_object_unref(web_context_);
        }
    }

    // The plugin is listed only after its initialize has succeeded. Until then the bridge's
    // plugin_registered hook answers false for its name, and a plugin that fails is not in
    // plugins_, so its on_exit is not called.
    Result<void> register_plugin(Plugin plugin) override {
        trace("init plugin " + plugin.name);
        if (plugin.initialize) {
            if (auto initialized = plugin.initialize(*this); !initialized) {
                return initialized;
            }
        }
        plugins_.push_back(std::move(plugin));
        return success();
    }

    // Needs bridge_, which create_web_context sets; run() does that before the first plugin's
    // initialize is handed this object.
    void emit(std::string_view event, const std::string& payload_json) override {
        bridge_->emit(event, payload_json);
    }

    // The context and the bridge come first because plugins may use them, and the windows come
    // last, once the loop runs. A plugin that fails ends the run before any configured window is
    // built. After the loop a requested restart takes precedence over a setup failure, and a setup
    // failure over the plain exit status.
    Result<ShellExit> run() {
        create_web_context();
        for (auto& plugin : pending_plugins_) {
            if (auto registered = register_plugin(std::move(plugin)); !registered) {
                return registered.error();
            }
        }
        pending_plugins_.clear();

        // Windows and the setup hook wait for the loop, because a failing hook calls
        // gtk_main_quit, which needs a running loop to end. The default priority puts this ahead
        // of ordinary idle work.
        g_idle_add_full(G_PRIORITY_DEFAULT, on_loop_ready, this, nullptr);
        set_window_host(this);
        gtk_main();
        // Withdrawn before the exit hooks, so the window host is registered only while the loop
        // can serve it.
        set_window_host(nullptr);

        // The hooks run in the order of registration and each is guarded, so one that throws does
        // not keep the rest from running. They come before the restart, which is not expected to
        // return.
        for (auto& plugin : plugins_) {
            if (plugin.on_exit) {
                guarded("plugin exit", plugin.on_exit);
            }
        }
        if (restart_requested_) {
            // Coming back from restart_as at all means it failed, and the string says why. If the
            // program's path could not be read at start, that error is reported instead and no
            // restart is tried.
            const std::string why =
                executable_ ? restart_as(executable_.value()) : executable_.error().message;
            std::fprintf(stderr, "kestrane: the restart failed: %s\n", why.c_str());
            // Ends the process at once, without running destructors or exit handlers.
            std::_Exit(101);
        }
        if (setup_error_) {
            return ShellExit{
                .status = 0,
                .setup_failure = "Failed to setup app: error encountered during setup hook: " +
                                 setup_error_->message};
        }
        return ShellExit{.status = exit_status_, .setup_failure = std::nullopt};
    }

    [[nodiscard]] bool has_window(std::string_view label) const override {
        return find_window(label) != nullptr;
    }

    Result<void> unminimize_window(std::string_view label) override {
        GtkWindow* window = find_window(label);
        if (window == nullptr) {
            return Error{"The window is gone."};
        }
        gtk_window_deiconify(window);
        return success();
    }

    // A hidden window stays hidden: presenting it would show it.
    Result<void> focus_window(std::string_view label) override {
        GtkWindow* window = find_window(label);
        if (window == nullptr) {
            return Error{"The window is gone."};
        }
        if (gtk_widget_get_visible(GTK_WIDGET(window)) != FALSE) {
            gtk_window_present(window);
        }
        return success();
    }

    Result<void> build_window(const WindowConfig& config) override {
        if (web_context_ == nullptr || !bridge_) {
            return Error{"the shell has no web context"};
        }
        // create_window can throw, for instance when memory runs out, but callers of the window
        // host expect a Result, so the exception's text becomes the error.
        try {
            create_window(config);
        } catch (const std::exception& error) {
            return Error{error.what()};
        }
        return success();
    }

  private:
    // Compares the label stored on each window and returns the first match in the order built, so
    // of two windows with the same label only the older is found. Popups carry the label "popup"
    // and are found this way too.
    [[nodiscard]] GtkWindow* find_window(std::string_view label) const {
        for (GtkWindow* window : windows_) {
            const auto* name =
                static_cast<const char*>(g_object_get_data(G_OBJECT(window), "kestrane-label"));
            if (name != nullptr && label == name) {
                return window;
            }
        }
        return nullptr;
    }

    void trace(std::string_view step) const {
        if (options_.trace) {
            options_.trace(step);
        }
    }

    // One persistent profile for every window: local storage and IndexedDB
    // live under the user's data folder, the HTTP cache under the cache folder.
    void create_web_context() {
        const std::string data = data_folder(g_get_user_data_dir(), settings_.identifier);
        const std::string cache = data_folder(g_get_user_cache_dir(), settings_.identifier);
        make_private_folder(data);
        make_private_folder(cache);
        WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
            "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
        // The context takes its own reference to the data manager, so ours is dropped right after.
        web_context_ = webkit_web_context_new_with_website_data_manager(manager);
        g_object_unref(manager);
        // Passes the address of a member, so settings_ must not be moved from or replaced while
        // the context is in use.
        linux_shell::register_asset_scheme(web_context_, &settings_.assets);
        // Both hooks capture this object. plugins_ is searched at the time of each question, so a
        // plugin registered after the bridge was made is found as well.
        bridge_ = std::make_unique<linux_shell::WebViewBridge>(
            page_bridge_, linux_shell::WebViewBridge::Hooks{
                              .plugin_registered =
                                  [this](std::string_view name) {
                                      return std::any_of(plugins_.begin(), plugins_.end(),
                                                         [name](const Plugin& plugin) {
                                                             return plugin.name == name;
                                                         });
                                  },
                              .request_restart =
                                  [this] {
                                      // Only notes the wish and ends the loop; run() restarts
                                      // after the plugins' exit hooks have had their turn.
                                      restart_requested_ = true;
                                      gtk_main_quit();
                                  }});
        if (options_.automation) {
            webkit_web_context_set_automation_allowed(web_context_, TRUE);
            g_signal_connect(web_context_, "automation-started", G_CALLBACK(on_automation_started),
                             this);
        }
    }

    // Removing the source makes this run once; otherwise the idle source would build the windows
    // again on each turn of the loop.
    static gboolean on_loop_ready(gpointer data) {
        auto* self = static_cast<LinuxApp*>(data);
        guarded("start-up", [self] { self->create_windows_and_setup(); });
        return G_SOURCE_REMOVE;
    }

    void create_windows_and_setup() {
        // Configurations with create unset are passed over here. The windows exist before the
        // setup hook runs, so the hook can find them by label. Should building one of them throw,
        // the guard in on_loop_ready reports it and the hook is not reached.
        for (const auto& window : settings_.windows) {
            if (window.create) {
                create_window(window);
            }
        }
        trace("run setup hook");
        if (setup_) {
            if (auto done = setup_(*this); !done) {
                // Kept for run(), which turns it into the exit's setup_failure once the loop has
                // ended.
                setup_error_ = done.error();
                gtk_main_quit();
            }
        }
    }

    // Builds one window with its web view and starts loading its page. The view must be created
    // with its content manager, the bridge attached and the signals connected before the load
    // begins, so that the very first navigation already passes through on_decide_policy.
    WebKitWebView* create_window(const WindowConfig& config) {
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(window), config.title.c_str());
        gtk_window_set_default_size(GTK_WINDOW(window), config.width, config.height);
        gtk_window_set_resizable(GTK_WINDOW(window), config.resizable ? TRUE : FALSE);
        if (config.min_width || config.min_height) {
            GdkGeometry hints{};
            // GTK takes both minimums together, so one that is not set becomes 0, which means no
            // limit: a min_width of 400 alone gives 400 by 0.
            hints.min_width = config.min_width.value_or(0);
            hints.min_height = config.min_height.value_or(0);
            gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &hints, GDK_HINT_MIN_SIZE);
        }
        if (config.center) {
            gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
        }
        if (!config.decorations) {
            // Must happen before the window is shown, since GTK wants a custom title bar set
            // before the window is realized.
            make_frameless(GTK_WINDOW(window), config.shadow);
        }
        gtk_window_set_accept_focus(GTK_WINDOW(window), config.focus ? TRUE : FALSE);

        WebKitUserContentManager* content = bridge_->content_manager_for(config.label);
        // The context, the content manager and the automation flag can be set only while the view
        // is being constructed, hence g_object_new with properties instead of setters afterwards.
        auto* view = WEBKIT_WEB_VIEW(g_object_new(
            WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, "user-content-manager", content,
            "is-controlled-by-automation", options_.automation ? TRUE : FALSE, nullptr));
        bridge_->attach(content, view, GTK_WINDOW(window));
        // The view holds its own reference by now, so the one from content_manager_for is dropped.
        g_object_unref(content);
        gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
        // The window owns this copy of the label and frees it when it goes; find_window reads it.
        g_object_set_data_full(G_OBJECT(window), "kestrane-label", g_strdup(config.label.c_str()),
                               g_free);
        g_signal_connect(window, "destroy", G_CALLBACK(on_window_destroyed), this);
        windows_.push_back(GTK_WINDOW(window));
        g_signal_connect(view, "close", G_CALLBACK(on_view_close), window);
        g_signal_connect(view, "create", G_CALLBACK(on_create_popup), this);
        g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), this);
        // Only the view labelled "main" is remembered, for automation and for the load report. Its
        // destroy handler clears the pointer, so a closed main window is not handed out later.
        if (config.label == "main") {
            main_view_ = view;
            g_signal_connect(view, "load-changed", G_CALLBACK(on_main_load_changed), this);
            g_signal_connect(view, "destroy", G_CALLBACK(on_main_view_destroyed), this);
        }
        // Paired with the decrement in on_window_destroyed; a window that is not counted here
        // would end the loop too early.
        ++open_windows_;

        // The host page is opened at the origin's root, which the asset protocol
        // answers with that same page: the client's router then sees "/" (its
        // start page) rather than a "/index.html" route it does not have.
        const std::string page = config.url == "index.html" ? std::string() : config.url;
        // "index.html" gives the origin followed by "/", and "help.html" gives the origin followed
        // by "/help.html". The slash is added here, so a configured url should not begin with one.
        const std::string url = std::string(app_origin) + "/" + page;
        webkit_web_view_load_uri(view, url.c_str());
        // A window that is not visible still loads its page; it is just not shown, and its focus
        // setting then has no effect here.
        if (config.visible) {
            gtk_widget_show_all(window);
            if (config.focus) {
                gtk_window_present(GTK_WINDOW(window));
            }
        }
        trace("window created " + config.label);
        return view;
    }

    // GTK draws a frameless window's shadow (and its resize edges) itself,
    // through client-side decorations, and only where a compositor can show
    // it. There, an empty title bar that is never shown keeps the shadow and
    // drops the system title bar; without a compositor GTK would draw a solid
    // border instead, so the window is simply undecorated.
    static void make_frameless(GtkWindow* window, bool shadow) {
        // Whether there is a compositor is asked once, when the window is built; a later change
        // does not switch the style.
        if (!shadow || gdk_screen_is_composited(gtk_window_get_screen(window)) == FALSE) {
            gtk_window_set_decorated(window, FALSE);
            return;
        }
        GtkWidget* title_bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        // Without this, the gtk_widget_show_all in create_window would reveal the empty title bar.
        gtk_widget_set_no_show_all(title_bar, TRUE);
        gtk_window_set_titlebar(window, title_bar);
    }

    // A page's `window.open` (or a link to a new window). The customer display
    // opens in a window of its own, with no bridge and so no grants, and not
    // tied to the opener (the page gets no handle; storage and broadcast
    // channels are shared through the one profile); while one popup is open,
    // any further request brings it back instead of opening another. A web,
    // mail or telephone address asked for by the user's own press goes to the
    // system's handler through the opener's rules. Anything else goes nowhere.
    static GtkWidget* on_create_popup(WebKitWebView* /*view*/, WebKitNavigationAction* action,
                                      gpointer data) {
        auto* self = static_cast<LinuxApp*>(data);
        guarded("popup", [self, action] {
            WebKitURIRequest* request = webkit_navigation_action_get_request(action);
            const char* uri = request == nullptr ? nullptr : webkit_uri_request_get_uri(request);
            const std::string address = uri == nullptr ? std::string() : std::string(uri);
            // An address for a window of its own opens without a user's press, while one for the
            // system's handler needs it. A missing request is treated as an empty address and
            // sorted by popup_target like any other.
            switch (popup_target(address)) {
                case PopupTarget::own_window:
                    self->open_popup(address);
                    break;
                case PopupTarget::outside:
                    if (webkit_navigation_action_is_user_gesture(action) != FALSE) {
                        self->open_outside(address);
                    }
                    break;
                case PopupTarget::refused:
                    self->trace("popup refused");
                    break;
            }
        });
        // Null tells WebKit that no view was made for the request, so the page's window.open gets
        // no handle even when open_popup has just built a window.
        return nullptr;
    }

    // Only the app's own origin loads in a window's top frame. The engine
    // tells navigations of the top frame from those of inner frames only once
    // the answer arrives, so a foreign address is stopped there, before any of
    // it is shown; mail and telephone addresses never load in any frame and
    // are stopped at once. Either leaves for the system's handler, through the
    // opener's rules, only when the user's own press asked for it.
    static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer data) {
        auto* self = static_cast<LinuxApp*>(data);
        // Set through the reference right after a decision is ignored and before open_outside is
        // called. If that call throws, the engine is still told that the decision has been made.
        bool handled = false;
        guarded("navigation", [self, view, decision, type, &handled] {
            if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
                WebKitNavigationAction* action =
                    webkit_navigation_policy_decision_get_navigation_action(
                        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
                WebKitURIRequest* request = webkit_navigation_action_get_request(action);
                const char* uri =
                    request == nullptr ? nullptr : webkit_uri_request_get_uri(request);
                const std::string address = uri == nullptr ? std::string() : std::string(uri);
                const bool gesture = webkit_navigation_action_is_user_gesture(action) != FALSE;
                // The response that arrives later does not say whether a press caused it, so the
                // address is kept on the view for comparison. Each navigation action overwrites
                // it, and one without a press clears it, so an old press cannot vouch for a later
                // navigation.
                g_object_set_data_full(G_OBJECT(view), "kestrane-gesture-address",
                                       gesture ? g_strdup(address.c_str()) : nullptr, g_free);
                // Web addresses are let through here even when they are foreign, because this may
                // be an inner frame, where they are allowed. The response branch below stops them
                // if it turns out to be the top frame.
                if (!is_network_scheme(address) &&
                    window_navigation(address) == Navigation::outside) {
                    webkit_policy_decision_ignore(decision);
                    handled = true;
                    if (gesture) {
                        self->open_outside(address);
                    }
                }
                return;
            }
            // Other decisions, such as those for new windows, keep the engine's default; requests
            // for a new window then arrive at on_create_popup.
            if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
                return;
            }
            auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
            // Inner frames and subresources such as images are not held to the app's origin here.
            if (webkit_response_policy_decision_is_main_frame_main_resource(response) == FALSE) {
                return;
            }
            WebKitURIRequest* request = webkit_response_policy_decision_get_request(response);
            const char* uri = request == nullptr ? nullptr : webkit_uri_request_get_uri(request);
            const std::string address = uri == nullptr ? std::string() : std::string(uri);
            const Navigation navigation = window_navigation(address);
            if (navigation == Navigation::load) {
                return;
            }
            webkit_policy_decision_ignore(decision);
            handled = true;
            self->trace("navigation of a window refused");
            const auto* asked = static_cast<const char*>(
                g_object_get_data(G_OBJECT(view), "kestrane-gesture-address"));
            // The address must be exactly the one the user pressed. If a press on a page /a is
            // redirected to a foreign /b, the stored /a does not match, so the navigation is
            // refused and nothing is opened outside.
            if (navigation == Navigation::outside && asked != nullptr && address == asked) {
                self->open_outside(address);
            }
        });
        // TRUE says that the decision has been dealt with; FALSE leaves it to WebKit's default,
        // which goes on with the load.
        return handled ? TRUE : FALSE;
    }

    // Schemes are compared without regard to case, so "HTTPS:" counts as a network scheme, while
    // "mailto:" and text without a colon do not. The unsigned char parameter matters, because
    // tolower is undefined for negative values.
    static bool is_network_scheme(const std::string& address) {
        const auto colon = address.find(':');
        if (colon == std::string::npos) {
            return false;
        }
        std::string scheme = address.substr(0, colon);
        std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char letter) {
            return static_cast<char>(std::tolower(letter));
        });
        return scheme == "http" || scheme == "https";
    }

    void open_outside(const std::string& address) {
        // The page bridge's rules decide, and the address they hand back is the one opened, not
        // the one that was asked for.
        const auto admitted = page_bridge_->outside_address(address);
        if (!admitted) {
            trace("address refused by the opener's rules");
            return;
        }
        // The outcome is dropped: no page waits for an answer on this path.
        bridge_->open_address(*admitted, [](const Result<void>& /*opened*/) {});
    }

    void open_popup(const std::string& address) {
        int open_popups = 0;
        // Counts the windows marked as popups and stops at the one that reaches the limit. With a
        // limit of 1, the first popup found is brought to the front, and the new address is not
        // loaded into it.
        for (GtkWindow* open : windows_) {
            if (g_object_get_data(G_OBJECT(open), "kestrane-popup") == nullptr) {
                continue;
            }
            if (++open_popups >= popup_windows_at_most) {
                gtk_window_present(open);
                return;
            }
        }
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_default_size(GTK_WINDOW(window), 900, 600);
        // The plain content manager takes the place of content_manager_for, and attach is not
        // called, so the page in this window has no way to send commands.
        WebKitUserContentManager* content =
            linux_shell::WebViewBridge::content_manager_without_bridge("popup");
        auto* view = WEBKIT_WEB_VIEW(g_object_new(
            WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, "user-content-manager", content,
            "is-controlled-by-automation", options_.automation ? TRUE : FALSE, nullptr));
        g_object_unref(content);
        gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
        g_object_set_data_full(G_OBJECT(window), "kestrane-label", g_strdup("popup"), g_free);
        // Only the presence of this mark is tested, by the loop above; its value is the address
        // the popup was opened with.
        g_object_set_data_full(G_OBJECT(window), "kestrane-popup", g_strdup(address.c_str()),
                               g_free);
        g_signal_connect(window, "destroy", G_CALLBACK(on_window_destroyed), this);
        g_signal_connect(view, "close", G_CALLBACK(on_view_close), window);
        g_signal_connect(view, "create", G_CALLBACK(on_create_popup), this);
        // The popup is held to the same navigation rules as the other windows, and its own
        // requests for new windows go through on_create_popup again.
        g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), this);
        windows_.push_back(GTK_WINDOW(window));
        ++open_windows_;
        webkit_web_view_load_uri(view, address.c_str());
        gtk_widget_show_all(window);
        gtk_window_present(GTK_WINDOW(window));
        trace("popup opened");
    }

    static void on_window_destroyed(GtkWidget* window, gpointer data) {
        auto* self = static_cast<LinuxApp*>(data);
        // Popups are counted as well, so an open popup keeps the loop running after the main
        // window has closed. Erasing the pointer here also keeps find_window from returning a
        // destroyed window.
        std::erase(self->windows_, GTK_WINDOW(window));
        // When the last window is gone the shell asks to exit; nothing vetoes it.
        if (--self->open_windows_ == 0) {
            self->exit_status_ = 0;
            gtk_main_quit();
        }
    }

    static void on_main_view_destroyed(GtkWidget* /*view*/, gpointer data) {
        static_cast<LinuxApp*>(data)->main_view_ = nullptr;
    }

    // Serves a page that closes itself. The signal's data is the window, not the app; destroying
    // it leads on to on_window_destroyed, which does the counting.
    static void on_view_close(WebKitWebView* /*view*/, gpointer window) {
        gtk_widget_destroy(GTK_WIDGET(window));
    }

    static void on_main_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        auto* self = static_cast<LinuxApp*>(data);
        // Earlier stages of a load are ignored. WebKit sends the finished event after a failed
        // load too, so reaching the code below does not prove that the page was shown.
        if (event != WEBKIT_LOAD_FINISHED) {
            return;
        }
        guarded("page load", [self, view] {
            if (self->options_.report_main_loaded) {
                const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                std::printf("main loaded %lld\n", static_cast<long long>(now.count()));
                // Output to a pipe is buffered, so without the flush a reader waiting for this
                // line could get it only when the process ends.
                std::fflush(stdout);
                gtk_main_quit();
            }
            if (self->options_.close_main_after_load) {
                // Asks for the close as the window's close button would, instead of destroying the
                // window directly.
                gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view))));
            }
        });
    }

    static void on_automation_started(WebKitWebContext* /*context*/,
                                      WebKitAutomationSession* session, gpointer data) {
        auto* self = static_cast<LinuxApp*>(data);
        guarded("automation", [self, session] {
            WebKitApplicationInfo* info = webkit_application_info_new();
            webkit_application_info_set_name(info, self->settings_.product_name.c_str());
            const auto& version = self->settings_.version;
            webkit_application_info_set_version(info, version.major, version.minor, version.patch);
            webkit_automation_session_set_application_info(session, info);
            // The session keeps its own reference to the information, so ours is released here.
            webkit_application_info_unref(info);
            g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view),
                             self);
        });
    }

    // The driver's first browsing context is the main window; later ones are
    // new windows like it.
    static WebKitWebView* on_automation_create_view(WebKitAutomationSession* /*session*/,
                                                    gpointer data) {
        auto* self = static_cast<LinuxApp*>(data);
        WebKitWebView* view = nullptr;
        guarded("automation window", [self, &view] {
            // The main view is handed out once at most. Later requests, or a first one after the
            // main window has closed, get a new window instead.
            if (self->main_view_ != nullptr && !self->main_view_handed_out_) {
                self->main_view_handed_out_ = true;
                view = self->main_view_;
                return;
            }
            // Copies the first configured window, so there must be at least one. The changed label
            // keeps create_window from taking the copy for the main window and overwriting
            // main_view_.
            WindowConfig config = self->settings_.windows.front();
            config.label = "automation";
            view = self->create_window(config);
        });
        // Still null if building the window threw, since the guard only reports the error.
        return view;
    }

    ShellSettings settings_;
    std::vector<Plugin> pending_plugins_;
    std::vector<Plugin> plugins_;
    std::shared_ptr<PageBridge> page_bridge_;
    SetupHook setup_;
    ShellOptions options_;
    // Resolved at start, while it still names the file this process started from.
    Result<std::string> executable_ = running_executable_path();
    // An owned reference, released in the destructor.
    WebKitWebContext* web_context_ = nullptr;
    std::unique_ptr<linux_shell::WebViewBridge> bridge_;
    bool restart_requested_ = false;
    // Borrowed from its window and null whenever no main window is open.
    WebKitWebView* main_view_ = nullptr;
    bool main_view_handed_out_ = false;
    std::vector<GtkWindow*> windows_;  // every open window, in the order built
    int open_windows_ = 0;
    int exit_status_ = 0;
    std::optional<Error> setup_error_;
};

}  // namespace

// Uses the builder up, since the plugins, the setup hook and the options are moved out of it.
// gtk_init_check reports a missing display as a result, where gtk_init would end the process. The
// app is a local that lives until run() returns, which covers the whole loop and so the handlers
// that point to it.
Result<ShellExit> Builder::run(ShellSettings settings, int argc, char** argv) && {
    if (gtk_init_check(&argc, &argv) == FALSE) {
        return Error{"cannot open the display"};
    }
    if (!bridge_) {
        return Error{"the shell has no page bridge"};
    }
    auto page_bridge = bridge_();
    LinuxApp app(std::move(settings), std::move(plugins_), std::move(page_bridge),
                 std::move(setup_), std::move(options_));
    return app.run();
}

}  // namespace kestrane::platform
