// bare_webview <web-build-folder>: opens one 1280x800 window whose web view
// loads the folder's index.html through a plain scheme that reads files from
// disk, prints "main loaded <microseconds since the epoch>" when the page has
// loaded, and exits. The start-up benchmark compares the shell against it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

std::string folder;

extern "C" void serve_from_disk(WebKitURISchemeRequest* request, gpointer /*data*/) {
    std::string path = webkit_uri_scheme_request_get_path(request);
    if (path.empty() || path == "/") {
        path = "/index.html";
    }
    const std::string file = folder + path;
    gchar* contents = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    if (g_file_get_contents(file.c_str(), &contents, &length, &error) == FALSE) {
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    GInputStream* stream =
        g_memory_input_stream_new_from_data(contents, static_cast<gssize>(length), g_free);
    const bool script = path.ends_with(".js");
    const bool style = path.ends_with(".css");
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(length),
                                     script  ? "text/javascript"
                                     : style ? "text/css"
                                             : "text/html");
    g_object_unref(stream);
}

extern "C" void on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer /*data*/) {
    if (event == WEBKIT_LOAD_FINISHED) {
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::printf("main loaded %lld\n", static_cast<long long>(now.count()));
        std::fflush(stdout);
        gtk_main_quit();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || gtk_init_check(&argc, &argv) == FALSE) {
        std::fprintf(stderr, "usage: bare_webview <web-build-folder> (with a display)\n");
        return 2;
    }
    folder = argv[1];
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, "bench");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "bench");
    webkit_web_context_register_uri_scheme(context, "bench", serve_from_disk, nullptr, nullptr);

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    webkit_web_view_load_uri(view, "bench://localhost/index.html");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
