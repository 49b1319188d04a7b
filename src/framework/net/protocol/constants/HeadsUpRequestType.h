#pragma once

#include <array>

namespace brelvan {

/// The first field of a heads-up command. The server also passes on the acceptance and the refusal of a challenge.
struct HeadsUpRequestType {
    static constexpr int USER_SEND_CHALLENGE = 1;
    static constexpr int USER_ACCEPT_CHALLENGE = 3;
    static constexpr int USER_DECLINE_CHALLENGE = 4;
    static constexpr int USER_CANCEL_CHALLENGE = 5;

    static constexpr int SERVER_SEND_CHALLENGE = 2;
    static constexpr int CHALLENGE_SENT = 6;
    static constexpr int HIDE_DIALOG = 7;
    static constexpr int SHOW_WAIT_DIALOG = 8;

    static constexpr std::array CLIENT_SENDS_LIST = {USER_SEND_CHALLENGE, USER_ACCEPT_CHALLENGE, USER_DECLINE_CHALLENGE,
                                                     USER_CANCEL_CHALLENGE};
};

} // namespace brelvan
