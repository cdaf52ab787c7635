// Content types of the asset protocol: a file signature first, the extension
// when no signature (or only a plain-text one) matches.
#pragma once

#include <optional>
#include <string_view>

namespace kestrane::context {

// The type named by a known file signature at the start of the bytes, or none.
std::optional<std::string_view> sniff_content_type(std::string_view bytes);

// The type for the text after the last "." of the path (the whole path when it
// has none), compared case-sensitively; unknown extensions are "text/html".
std::string_view content_type_for_extension(std::string_view path);

// The type the asset protocol answers for the path that was asked for and the
// bytes that are sent: ".svg" by extension, else a signature, else extension.
std::string_view content_type_for(std::string_view requested_path, std::string_view bytes);

}  // namespace kestrane::context
