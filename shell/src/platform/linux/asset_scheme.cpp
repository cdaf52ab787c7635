/*
 * Serves the application's pages to WebKit through a custom URI scheme. A request arrives on the
 * main thread, where its strings are copied and a reference is taken; the blocking pool then
 * builds the answer, and a task posted back to the main thread finishes the request and drops the
 * reference. The request must stay referenced across both hops, and WebKit objects are touched
 * only on the main thread.
 */
#include "platform/linux/asset_scheme.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/blocking_pool.h"
#include "platform/main_thread.h"

namespace kestrane::platform::linux_shell {
namespace {

// The request is answered on the main thread, as WebKit requires; the answer
// itself is made on the blocking pool so a large file never stalls the loop.
void finish(WebKitURISchemeRequest* request, AssetResponse answer) {
    // The length is read before the body is moved out on the next line.
    const gsize length = answer.body.size();
    // The body moves to the heap and is lent to GLib without copying its bytes. The free function
    // deletes the string when the last reference to the bytes goes, so the stream can outlive this
    // function.
    auto* body = new std::string(std::move(answer.body));
    GBytes* bytes = g_bytes_new_with_free_func(
        body->data(), length, [](gpointer data) { delete static_cast<std::string*>(data); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    // The stream holds its own reference to the bytes, so this one can be dropped at once; the
    // stream is handed to the response in the same way.
    g_bytes_unref(bytes);

    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(length));
    g_object_unref(stream);
    webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), nullptr);
    webkit_uri_scheme_response_set_content_type(response, answer.content_type.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", answer.content_type.c_str());
    soup_message_headers_append(headers, "Access-Control-Allow-Origin",
                                answer.access_control_allow_origin.c_str());
    // The response takes ownership of the headers, so they are not released here.
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
}

// The page that asked, or the request itself when no page is known.
std::string requesting_page(WebKitURISchemeRequest* request) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    const char* page = view != nullptr ? webkit_web_view_get_uri(view) : nullptr;
    return page != nullptr ? page : webkit_uri_scheme_request_get_uri(request);
}

extern "C" void handle_asset_request(WebKitURISchemeRequest* request, gpointer data) {
    try {
        const auto* assets = static_cast<const AssetServer*>(data);
        std::string url = webkit_uri_scheme_request_get_uri(request);
        std::string page = requesting_page(request);
        // WebKit may drop its own reference once this handler returns, while the answer is still
        // being made. This reference is released after finishing, or below if the job could not be
        // queued.
        g_object_ref(request);
        try {
            spawn_blocking([assets, request, url = std::move(url), page = std::move(page)] {
                // Sharing the answer lets the posted closure be copied without copying a possibly
                // large body.
                auto answer = std::make_shared<AssetResponse>((*assets)(url, page));
                post_to_main_thread([request, answer] {
                    finish(request, std::move(*answer));
                    g_object_unref(request);
                });
            });
        } catch (...) {
            g_object_unref(request);  // the job never started
            throw;
        }
    } catch (const std::exception& error) {
        // An exception must not pass into the C code that called this handler, so it is reported
        // to WebKit as a failed request.
        GError* failure = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, error.what());
        webkit_uri_scheme_request_finish_error(request, failure);
        g_error_free(failure);
    }
}

}  // namespace

void register_asset_scheme(WebKitWebContext* web_context, const AssetServer* assets) {
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
    webkit_security_manager_register_uri_scheme_as_secure(security, asset_scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, asset_scheme);
    // The cast only fits the untyped user data parameter; the handler turns it back into a const
    // pointer. No destroy callback is given, so the server stays owned by the caller.
    webkit_web_context_register_uri_scheme(web_context, asset_scheme, handle_asset_request,
                                           const_cast<AssetServer*>(assets), nullptr);
}

}  // namespace kestrane::platform::linux_shell
