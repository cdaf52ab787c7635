#include "core/popup_target.h"

#include "core/url.h"

namespace kestrane {

PopupTarget popup_target(std::string_view address) {
    const auto parsed = parse_address(address);
    if (!parsed) {
        return PopupTarget::refused;
    }
    const Address& target = parsed.value();
    const auto own = parse_address(app_origin);
    if (own && target.protocol == own.value().protocol && target.host == own.value().host &&
        target.port == own.value().port && target.userinfo.empty()) {
        return PopupTarget::own_window;
    }
    return PopupTarget::refused;
}

}  // namespace kestrane
