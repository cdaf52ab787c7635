/*
 * Sorts an address text into a verdict and does nothing else: no state is kept and no window is
 * opened. Both public functions read the text with parse_address, refuse it when that fails, then
 * test for the app's own origin before asking whether the scheme may leave the shell.
 */
#include "core/popup_target.h"

#include <algorithm>
#include <array>

#include "core/url.h"

namespace kestrane {

namespace {

bool is_app_address(const Address& target) {
    const auto own = parse_address(app_origin);
    return own && target.protocol == own.value().protocol && target.host == own.value().host &&
           target.port == own.value().port && target.userinfo.empty();
}

bool may_leave(const Address& target) {
    constexpr std::array<std::string_view, 4> schemes = {"http", "https", "mailto", "tel"};
    return std::ranges::any_of(schemes,
                               [&](std::string_view scheme) { return target.protocol == scheme; });
}

std::string_view path_of(std::string_view rest) {
    return rest.substr(0, rest.find_first_of("?#"));
}

}  // namespace

PopupTarget popup_target(std::string_view address) {
    const auto parsed = parse_address(address);
    if (!parsed) {
        return PopupTarget::refused;
    }
    const Address& target = parsed.value();
    if (is_app_address(target)) {
        // The path must match exactly: "/pos/display?till=2" gets the window, "/pos/display/" is
        // refused.
        return path_of(target.rest) == customer_display_path ? PopupTarget::own_window
                                                             : PopupTarget::refused;
    }
    return may_leave(target) ? PopupTarget::outside : PopupTarget::refused;
}

Navigation window_navigation(std::string_view address) {
    const auto parsed = parse_address(address);
    if (!parsed) {
        return Navigation::refused;
    }
    if (is_app_address(parsed.value())) {
        return Navigation::load;
    }
    return may_leave(parsed.value()) ? Navigation::outside : Navigation::refused;
}

}  // namespace kestrane
