#pragma once

#include <optional>
#include <string>

namespace brelvan {

/// The build settings: every host, id and key that the program uses. `readConfiguration` reads them from a file.
struct Configuration {
    /// Which store and which advertisements there are.
    enum class DeviceKind { None, Android, Ios };

    /// Whom the stand-in social login signs in.
    struct Player {
        std::string id;
        std::string name;
        std::string token;
    };

    struct AdAccount {
        std::string applicationId;
        std::string signature;
    };

    /// A host name or address, without scheme or port.
    std::string gameHost;
    std::string evenKey;
    std::string oddKey;

    /// The five sites are "scheme://host[:port]", with no slash at the end.
    std::string webSecure;
    std::string webPlain;
    std::string pictureSite;
    std::string supportSite;
    std::string reportSite;

    /// A PEM file that is trusted beside the system's authorities; empty for none.
    std::string trustedCertificate;
    /// The private folder; empty for the user's data folder.
    std::string storage;

    DeviceKind device = DeviceKind::None;
    Player player;

    std::string facebookAppId;
    std::string googleLicenseKey;
    AdAccount androidAds;
    AdAccount iosAds;

    /// The launch parameter. It comes from the command line, not from the file.
    std::optional<std::string> ver;
};

} // namespace brelvan
