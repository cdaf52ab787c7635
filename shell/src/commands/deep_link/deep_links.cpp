/*
 * Recognises an application link in a start's arguments, remembers it and announces it. DeepLinks
 * takes nothing until start has supplied the schemes and the emitter; after that each accepted
 * link replaces the previous one.
 */
#include "commands/deep_link/deep_links.h"

#include <algorithm>

#include "core/json_text.h"
#include "core/link_url.h"

namespace kestrane {

std::optional<std::string> deep_link_from_arguments(const std::vector<std::string>& arguments,
                                                    const std::vector<std::string>& schemes) {
    if (arguments.size() != 2) {
        return std::nullopt;
    }
    const auto url = parse_link_url(arguments[1]);
    // Schemes the parser marks as special are refused even if they are configured.
    if (!url || url->special) {
        return std::nullopt;
    }
    if (std::find(schemes.begin(), schemes.end(), url->scheme) == schemes.end()) {
        return std::nullopt;
    }
    return serialize_link_url(*url);
}

std::string deep_link_payload(std::string_view link) {
    return json_strings_text({std::string(link)});
}

std::string DeepLinks::current_json() const {
    return current_.empty() ? "null" : json_strings_text(current_);
}

void DeepLinks::start(std::vector<std::string> schemes, Emit emit) {
    schemes_ = std::move(schemes);
    emit_ = std::move(emit);
    started_ = true;
}

bool DeepLinks::handle_arguments(const std::vector<std::string>& arguments) {
    if (!started_) {
        return false;
    }
    auto link = deep_link_from_arguments(arguments, schemes_);
    if (!link) {
        return false;
    }
    // Stored before the event goes out, so a page that reacts by asking for the current link gets
    // this one.
    current_ = {*link};
    if (emit_) {
        emit_(deep_link_event, deep_link_payload(*link));
    }
    return true;
}

}  // namespace kestrane
