#pragma once

#include <array>

namespace brelvan {

/// The first field of a gift command: the USER_ values travel to the server, the SERVER_ values from it.
struct GiftRequestType {
    static constexpr int USER_SEND_GIFT = 0;
    static constexpr int USER_ACCEPT_GIFT = 1;

    static constexpr int SERVER_CONFIRM_SEND_GIFT = 0;
    static constexpr int SERVER_SHOW_USER_GIFT = 2;

    static constexpr std::array CLIENT_SENDS_LIST = {USER_SEND_GIFT, USER_ACCEPT_GIFT};
};

} // namespace brelvan
