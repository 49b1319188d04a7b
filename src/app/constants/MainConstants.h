#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace brelvan {

/// The client's fixed values, the addresses and keys of its configuration, and the few values that the whole client
/// shares while it runs.
class MainConstants {
public:
    struct Casino {
        std::string_view label;
        int server_port;
        int combo_id;

        static std::string server_url() { return SOCKET_SERVER_URL(); }
    };

    MainConstants() = delete;

    static constexpr char VERSION[] = "1.3.7";
    static constexpr char SETTINGS_FILE_NAME[] = "settings_brelvan.ini";

    static constexpr char SCREEN_VERSION_ERROR[] = "versionError";
    static constexpr char SCREEN_CASINO_PRELOADER[] = "preloader";
    static constexpr char SCREEN_START[] = "start";
    static constexpr char SCREEN_LOBBY[] = "lobby";
    static constexpr char SCREEN_GAME[] = "game";

    static constexpr std::array CASINOS_LIST = {Casino{.label = "Las Vegas", .server_port = 2500, .combo_id = 0}};

    /// The seats of the drawn table, of which the last stays hidden.
    static constexpr int TABLE_PLAYERS_NUM = 10;
    static constexpr int ENABLED_PLAYERS_NUM = 9;
    /// In milliseconds.
    static constexpr int PLAYER_SEAT_ACTION_SHOW_TIME = 4000;

    /// The chat's name colours, by seat.
    static constexpr std::array<std::string_view, ENABLED_PLAYERS_NUM> USER_COLORS = {
        "#00CCFF", "#CCCC00", "#FF6600", "#CC33CC", "#3399CC", "#66FF99", "#996699", "#FFFF66", "#FFCC00"};
    static constexpr char DEFAULT_COLOR[] = "#FFCC00";

    /// What the dealer log shows for the server's colours. A seventh digit is a seat.
    static constexpr auto HISTORY_LOG_COLOR_REPLACE_LOOKUP =
        std::to_array<std::pair<std::string_view, std::string_view>>({
            {"'#FF0000'", "'#FFCC00'"},
            {"'#FF00000'", "'#00CCFF'"},
            {"'#FF00001'", "'#CCCC00'"},
            {"'#FF00002'", "'#FF6600'"},
            {"'#FF00003'", "'#CC33CC'"},
            {"'#FF00004'", "'#3399CC'"},
            {"'#FF00005'", "'#66FF99'"},
            {"'#FF00006'", "'#996699'"},
            {"'#FF00007'", "'#FFFF66'"},
            {"'#FF00008'", "'#FFCC00'"},
            {"'#0066CC'", "'#33CC00'"},
        });

    static constexpr auto ADS_TEXT_LIST = std::to_array<std::string_view>({
        "Get 50 Trillion \nonly $5",
        "Get 100 Trillion \nonly $9",
        "Get 200 Trillion\nonly $12.50",
        "Get 300 Trillion\nonly $18",
        "Get 600 Trillion\nonly $25",
        "Get 1 Quadrillion\nonly $49",
        "Get 2 Quadrillion\nonly $49",
        "Get 5 Quadrillion\nonly $99",
        "Get 10 Quadrillion\nonly $199",
    });

    /// A host name, without scheme or port.
    static std::string SOCKET_SERVER_URL();
    static std::string MOBILE_LOGIN_URL();
    static std::string GET_PRICES_URL();
    static std::string GET_GIFT_CATEGORY_NAME_LIST_URL();
    /// To be followed by the category.
    static std::string GET_GIFT_LIST_BY_CATEGORY_URL();
    static std::string GET_BUDDIES_ONLINE();
    static std::string SUPPORT_URL_BASE();
    static std::string FACEBOOK_APP_ID();
    static std::string GOOGLE_LICENSE_KEY();

    /// Gives everything below the value it has at launch.
    static void reset();

    /// The user's settings. Whoever changes one calls `Main::writeSettings`.
    static inline bool sounds = true;
    static inline bool vibration = true;
    static inline bool showHintChangeCasino = true;
    static inline bool showHintChatPanel = true;
    static inline bool showHintDealerLogPanel = true;

    static inline std::string welcomeMessage;
    /// Records of "name|picture address|chips", separated by ";".
    static inline std::string worldLeaderboard;
    static inline std::string countryLeaderboard;
    static inline std::string friendsLeaderboard;
    /// The support page; after a login it names the player.
    static inline std::string SUPPORT_URL;
    /// The device's id for push messages.
    static inline std::string GCMRegister;
};

} // namespace brelvan
