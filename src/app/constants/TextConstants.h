#pragma once

namespace brelvan {

/// The texts of the login screen's status line, and the greeting of a new player.
struct TextConstants {
    static constexpr char LABEL_GET_INFORMATION[] = "Get information";
    static constexpr char LABEL_CONNECTION_ERROR[] = "Connection error";
    /// To the player an open socket is still connecting, until the server has answered the login.
    static constexpr char LABEL_CONNECTED_TO[] = "Connecting to ";
    static constexpr char LABEL_CONNECTING_TO[] = "Connecting to ";
    static constexpr char LABEL_CONNECTION_FAILED[] = "Connection failed";
    static constexpr char LABEL_DISCONNECT_FROM_SERVER[] = "Disconnect from server";

    static constexpr char NEW_USER_TEXT[] = "Great news! 10 Billion poker chips has been credited to your account.";
};

} // namespace brelvan
