// bare_webview <web-build-folder>: opens one 1280x800 window whose web view
// loads the folder's host page through a plain scheme that reads files from
// disk (any path without a file answers the host page, as the shell's asset
// scheme does), with a persistent profile under the XDG data and cache folders
// like the shell's, and runs until it is ended. The start-up benchmark compares
// the shell against it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

std::string folder;

const char* content_type(const std::string& path) {
    static const std::pair<const char*, const char*> types[] = {
        {".html", "text/html"},   {".js", "text/javascript"},    {".css", "text/css"},
        {".woff2", "font/woff2"}, {".svg", "image/svg+xml"},     {".png", "image/png"},
        {".ico", "image/x-icon"}, {".json", "application/json"},
    };
    for (const auto& [suffix, type] : types) {
        if (path.ends_with(suffix)) {
            return type;
        }
    }
    return "application/octet-stream";
}

extern "C" void serve_from_disk(WebKitURISchemeRequest* request, gpointer /*data*/) {
    std::string path = webkit_uri_scheme_request_get_path(request);
    if (path.empty() || path.find('.') == std::string::npos) {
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
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(length),
                                     content_type(path));
    g_object_unref(stream);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || gtk_init_check(&argc, &argv) == FALSE) {
        std::fprintf(stderr, "usage: bare_webview <web-build-folder> (with a display)\n");
        return 2;
    }
    folder = argv[1];
    gchar* data = g_build_filename(g_get_user_data_dir(), "kestrane-bare", nullptr);
    gchar* cache = g_build_filename(g_get_user_cache_dir(), "kestrane-bare", nullptr);
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
        "base-data-directory", data, "base-cache-directory", cache, nullptr);
    g_free(data);
    g_free(cache);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, "bench");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "bench");
    webkit_web_context_register_uri_scheme(context, "bench", serve_from_disk, nullptr, nullptr);

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    webkit_web_view_load_uri(view, "bench://localhost/");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
