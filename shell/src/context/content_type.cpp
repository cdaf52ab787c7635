/*
 * Picks the content type for an asset from its path and its bytes. content_type_for is the entry
 * that joins the two ways: it lets the bytes speak first through sniff_content_type and falls back
 * to the table of extensions, except for ".svg" paths, which skip the bytes. The returned views
 * point at string literals, so they stay valid after the path and the bytes are gone.
 */
#include "context/content_type.h"

#include <array>

namespace kestrane::context {
namespace {

// One fixed byte sequence and where it must stand. The magic texts need their sv suffix because
// several contain zero bytes, at which a plain literal would be cut off. The WebAssembly magic is
// written as two literals because "\x00asm" would read the "a" as a further hex digit.
struct Signature {
    std::size_t offset;
    std::string_view magic;
    std::string_view type;
};

using namespace std::string_view_literals;

// The types are the ones the asset protocol answers, so fonts use the
// "application/font-woff" name for both WOFF generations.
constexpr std::array signatures{
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"sv},
    Signature{0, "\xff\xd8\xff"sv, "image/jpeg"sv},
    Signature{0, "GIF87a"sv, "image/gif"sv},
    Signature{0, "GIF89a"sv, "image/gif"sv},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"sv},
    Signature{0, "wOFF"sv, "application/font-woff"sv},
    Signature{0, "wOF2"sv, "application/font-woff"sv},
    Signature{0, "\x00\x01\x00\x00\x00"sv, "application/font-sfnt"sv},
    Signature{0, "OTTO"sv, "application/font-sfnt"sv},
    Signature{0, "%PDF-"sv, "application/pdf"sv},
    Signature{0, "PK\x03\x04"sv, "application/zip"sv},
    Signature{0, "\x1f\x8b"sv, "application/gzip"sv},
    Signature{0, "\x1a\x45\xdf\xa3"sv, "video/webm"sv},
    Signature{0, "OggS"sv, "audio/ogg"sv},
    Signature{0, "ID3"sv, "audio/mpeg"sv},
    Signature{0, "fLaC"sv, "audio/x-flac"sv},
    Signature{0,
              "\x00"
              "asm"sv,
              "application/wasm"sv},
    Signature{4, "ftypisom"sv, "video/mp4"sv},
    Signature{4, "ftypmp4"sv, "video/mp4"sv},
    Signature{4, "ftypM4V"sv, "video/mp4"sv},
    Signature{4, "ftypavif"sv, "image/avif"sv},
    Signature{4, "ftypqt"sv, "video/quicktime"sv},
};

bool has_at(std::string_view bytes, std::size_t offset, std::string_view magic) {
    // The size is compared first: substr throws when the offset lies past the end, and short or
    // empty input must simply not match.
    return bytes.size() >= offset + magic.size() && bytes.substr(offset, magic.size()) == magic;
}

}  // namespace

std::optional<std::string_view> sniff_content_type(std::string_view bytes) {
    // The first matching row wins. The MP4 family is matched at offset 4, so its eight-byte magics
    // such as "ftypisom" need at least 12 bytes of input.
    for (const auto& signature : signatures) {
        if (has_at(bytes, signature.offset, signature.magic)) {
            return signature.type;
        }
    }
    // RIFF containers name their kind in bytes 8 to 11.
    if (has_at(bytes, 0, "RIFF")) {
        if (has_at(bytes, 8, "WEBP")) {
            return "image/webp";
        }
        if (has_at(bytes, 8, "WAVE")) {
            return "audio/x-wav";
        }
        if (has_at(bytes, 8, "AVI ")) {
            return "video/x-msvideo";
        }
    }
    // "BM" alone would also match ordinary text; the header's reserved fields are zero.
    if (has_at(bytes, 0, "BM") && bytes.size() >= 14 && has_at(bytes, 6, "\0\0\0\0"sv)) {
        // The zeros in the check above also need their sv suffix: as a plain literal they would
        // become an empty view, which matches everywhere.
        return "image/bmp";
    }
    // A RIFF container of another kind also ends here, and the caller then goes by the extension.
    return std::nullopt;
}

std::string_view content_type_for_extension(std::string_view path) {
    const auto dot = path.rfind('.');
    // "js/app.min.js" gives "js"; a path ending in "." gives an empty extension, which no row
    // matches.
    const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
    struct Mapping {
        std::string_view extension;
        std::string_view type;
    };
    static constexpr std::array table{
        Mapping{"bin", "application/octet-stream"},
        Mapping{"css", "text/css"},
        Mapping{"less", "text/css"},
        Mapping{"sass", "text/css"},
        Mapping{"styl", "text/css"},
        Mapping{"csv", "text/csv"},
        Mapping{"html", "text/html"},
        Mapping{"ico", "image/vnd.microsoft.icon"},
        Mapping{"js", "text/javascript"},
        Mapping{"mjs", "text/javascript"},
        Mapping{"json", "application/json"},
        Mapping{"jsonld", "application/ld+json"},
        Mapping{"mp4", "video/mp4"},
        Mapping{"rtf", "application/rtf"},
        Mapping{"svg", "image/svg+xml"},
        Mapping{"txt", "text/plain"},
    };
    for (const auto& mapping : table) {
        if (mapping.extension == extension) {
            return mapping.type;
        }
    }
    return "text/html";
}

std::string_view content_type_for(std::string_view requested_path, std::string_view bytes) {
    // The signature table has no row for SVG, so its bytes are not looked at. The test is
    // case-sensitive: "a.SVG" goes on to the signatures and, if none matches, ends as "text/html".
    if (requested_path.ends_with(".svg")) {
        return content_type_for_extension(requested_path);
    }
    // A signature outranks the extension, so PNG bytes requested as "logo.js" are answered as
    // "image/png".
    if (const auto sniffed = sniff_content_type(bytes); sniffed && *sniffed != "text/plain") {
        return *sniffed;
    }
    return content_type_for_extension(requested_path);
}

}  // namespace kestrane::context
