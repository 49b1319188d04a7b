/*
 * Builds the client's addresses from the device configuration at each call, and resets the values
 * the client shares. As nothing is cached, a changed configuration shows in the next address asked
 * for, except in SUPPORT_URL, which keeps what reset stored.
 */
#include "app/constants/MainConstants.h"

#include "platform/device/Configuration.h"
#include "platform/device/Device.h"

namespace brelvan {

namespace {

std::string webAddress(const char* path) {
    // Joined as they stand: the path brings its own leading slash.
    return device().configuration.webSecure + path;
}

} // namespace

std::string MainConstants::SOCKET_SERVER_URL() {
    return device().configuration.gameHost;
}

std::string MainConstants::MOBILE_LOGIN_URL() {
    return webAddress("/ver2/public/mobilelogin");
}

std::string MainConstants::GET_PRICES_URL() {
    return webAddress("/getdata/prices.php");
}

std::string MainConstants::GET_GIFT_CATEGORY_NAME_LIST_URL() {
    return webAddress("/resources/gifts/index.php");
}

std::string MainConstants::GET_GIFT_LIST_BY_CATEGORY_URL() {
    // The category list's address serves here too, with the query left open for the category name.
    return GET_GIFT_CATEGORY_NAME_LIST_URL() + "?category=";
}

std::string MainConstants::GET_BUDDIES_ONLINE() {
    return webAddress("/getdata/getfriendsonline_mobile.php");
}

std::string MainConstants::SUPPORT_URL_BASE() {
    return device().configuration.supportSite + "/support/open.php?kind=2";
}

std::string MainConstants::FACEBOOK_APP_ID() {
    return device().configuration.facebookAppId;
}

std::string MainConstants::GOOGLE_LICENSE_KEY() {
    return device().configuration.googleLicenseKey;
}

void MainConstants::reset() {
    // Changes the values in memory only; the settings file is not written here.
    sounds = vibration = showHintChangeCasino = showHintChatPanel = showHintDealerLogPanel = true;
    for (auto* text : {&welcomeMessage, &worldLeaderboard, &countryLeaderboard, &friendsLeaderboard, &GCMRegister})
        text->clear();
    // The member starts out empty because its address needs the configuration, so it holds no
    // support page until this has run.
    SUPPORT_URL = SUPPORT_URL_BASE();
}

} // namespace brelvan
