#pragma once

#include <array>

namespace brelvan {

/// The first field of a buddy command: the USER_ values travel to the server, the SERVER_ values from it.
struct BuddieRequestType {
    static constexpr int USER_SEND_BUDDIE_REQUEST = 1;
    static constexpr int USER_ACCEPT_BUDDIE_REQUEST = 4;
    static constexpr int USER_CANCEL_BUDDIE_REQUEST = 5;
    static constexpr int USER_IGNORE_BUDDIE_REQUEST = 6;

    /// The user's own request went out.
    static constexpr int SERVER_PROOF_SEND_BUDDIE_REQUEST = 2;
    static constexpr int SERVER_ASK_BUDDIE_REQUEST = 3;
    static constexpr int SERVER_ACCEPT_BUDDIE_REQUEST = 4;
    static constexpr int SERVER_CANCEL_BUDDIE_REQUEST = 5;
    static constexpr int SERVER_IGNORE_BUDDIE_REQUEST = 6;
    static constexpr int SERVER_ALREADY_BUDDIE_REQUEST = 7;

    static constexpr std::array CLIENT_SENDS_LIST = {USER_SEND_BUDDIE_REQUEST, USER_ACCEPT_BUDDIE_REQUEST,
                                                     USER_CANCEL_BUDDIE_REQUEST, USER_IGNORE_BUDDIE_REQUEST,
                                                     SERVER_ALREADY_BUDDIE_REQUEST};
};

} // namespace brelvan
