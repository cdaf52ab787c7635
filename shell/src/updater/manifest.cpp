/*
 * Parses the update manifest's JSON into an UpdateManifest and stops at the first thing wrong.
 * read_update_manifest checks size, syntax and shape, then takes the version, the optional texts
 * and each platform entry, the last through read_package. Refusals pass through invalid, which
 * gives them a common opening. current_platform_key stands apart and supplies a name in the form
 * used for the keys under "platforms".
 */
#include "updater/manifest.h"

#include <nlohmann/json.hpp>

namespace kestrane::updater {
namespace {

using nlohmann::json;

Error invalid(const std::string& why) {
    return Error{"the update manifest is not valid: " + why};
}

// A missing key and a null both give an empty optional inside a successful result; another type is
// an error, so callers must test the result before the optional.
Result<std::optional<std::string>> optional_text(const json& document, const char* name) {
    const auto found = document.find(name);
    if (found == document.end() || found->is_null()) {
        return std::optional<std::string>{};
    }
    if (!found->is_string()) {
        return invalid(std::string("\"") + name + "\" is not a text");
    }
    return std::optional<std::string>{found->get<std::string>()};
}

Result<PlatformPackage> read_package(const std::string& key, const json& entry) {
    if (!entry.is_object()) {
        return invalid("the entry of \"" + key + "\" is not an object");
    }
    const auto url = entry.find("url");
    const auto signature = entry.find("signature");
    // The type test must come first, since get_ref throws on a value that is not a string.
    if (url == entry.end() || !url->is_string() || url->get_ref<const std::string&>().empty()) {
        return invalid(R"(the entry of ")" + key + R"(" has no "url")");
    }
    if (signature == entry.end() || !signature->is_string() ||
        signature->get_ref<const std::string&>().empty()) {
        return invalid(R"(the entry of ")" + key + R"(" has no "signature")");
    }
    const auto& address = url->get_ref<const std::string&>();
    // Packages travel over TLS only; the signature is the second line of defence, not the first.
    if (address.rfind("https://", 0) != 0 || address.size() == 8) {
        return invalid("the package address of \"" + key + "\" is not an https address");
    }
    return PlatformPackage{address, signature->get<std::string>()};
}

}  // namespace

Result<UpdateManifest> read_update_manifest(std::string_view text) {
    // Measured before parsing, so an oversized text costs no parser work; exactly 262144 bytes
    // still pass.
    if (text.size() > max_manifest_size) {
        return invalid("it is larger than " + std::to_string(max_manifest_size) + " bytes");
    }
    // The last argument turns exceptions off: bad syntax yields a discarded value, tested next.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        return invalid("it is not JSON");
    }
    if (!document.is_object()) {
        return invalid("it is not a JSON object");
    }
    UpdateManifest manifest;
    const auto version = document.find("version");
    if (version == document.end() || !version->is_string()) {
        return invalid("\"version\" is missing");
    }
    manifest.version_text = version->get<std::string>();
    auto parsed = parse_version(manifest.version_text);
    if (!parsed) {
        return invalid(parsed.error().message);
    }
    manifest.version = std::move(parsed).value();

    auto notes = optional_text(document, "notes");
    if (!notes) {
        return notes.error();
    }
    manifest.notes = std::move(notes).value();
    auto pub_date = optional_text(document, "pub_date");
    if (!pub_date) {
        return pub_date.error();
    }
    manifest.pub_date = std::move(pub_date).value();

    const auto platforms = document.find("platforms");
    if (platforms == document.end() || !platforms->is_object()) {
        return invalid("\"platforms\" is missing");
    }
    // One bad entry refuses the whole manifest, even if it belongs to another platform.
    for (const auto& [key, entry] : platforms->items()) {
        auto package = read_package(key, entry);
        if (!package) {
            return package.error();
        }
        manifest.platforms.emplace(key, std::move(package).value());
    }
    return manifest;
}

// The key is fixed at compile time; systems and processors not listed share "unknown".
std::string_view current_platform_key() {
#if defined(__linux__) && defined(__x86_64__)
    return "linux-x86_64";
#elif defined(__linux__) && defined(__aarch64__)
    return "linux-aarch64";
#elif defined(_WIN32) && defined(_M_X64)
    return "windows-x86_64";
#else
    return "unknown";
#endif
}

}  // namespace kestrane::updater
