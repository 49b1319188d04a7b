/*
 * Reads the JSON settings file into a Configuration, checking each value as it is fetched.
 * Settings parses the file once; its methods look keys up through find and report problems through
 * require, which throws a LaunchError naming the file and the key. The first failure ends the
 * reading, so a caller never gets a half-filled Configuration.
 */
#include "platform/launch/ConfigurationFile.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/launch/LaunchError.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace brelvan {

namespace {

constexpr std::size_t KEY_LENGTH = 53;
constexpr std::string_view KEY_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789,";
constexpr std::string_view HOST_NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789.-_";
constexpr std::string_view IPV6_CHARACTERS = "0123456789abcdef:.";
constexpr int MAX_PORT = 65535;

bool consistsOf(std::string_view text, std::string_view characters) {
    // An empty text has no wrong character, so it has to be refused separately.
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

bool isHostName(std::string_view text) {
    return consistsOf(lowerCased(text), HOST_NAME_CHARACTERS);
}

bool isIpv6Address(std::string_view text) {
    // Two colons are the least an address can have, which keeps "cafe:80" from passing as one. The
    // groups themselves are not checked.
    return consistsOf(lowerCased(text), IPV6_CHARACTERS) && text.find(':') != text.rfind(':');
}

bool isHostAndPort(std::string_view text) {
    // After a closing bracket there is no port, and the last colon belongs to the address. An
    // address without brackets loses its last group as a port here, and is then refused because a
    // host name has no colon.
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
        const auto port = text.substr(colon + 1);
        // The digits are checked before the range, so signs, spaces and an empty port as in
        // "game:" are refused whatever toNumber makes of them.
        if (!consistsOf(port, "0123456789") || toNumber(port) < 1 || toNumber(port) > MAX_PORT)
            return false;
        text = text.substr(0, colon);
    }
    if (text.starts_with('[') && text.ends_with(']'))
        return isIpv6Address(text.substr(1, text.size() - 2));
    return isHostName(text);
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code ignored;
    // On Linux a directory can be opened as a stream and fails only when read, so it is ruled out
    // here. An empty file is no failure and gives an empty text.
    if (!file || std::filesystem::is_directory(path, ignored))
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The parsed file, and its values checked by kind. A key inside an object is written "player.id".
class Settings {
public:
    explicit Settings(std::string path) : _path(std::move(path)) {
        const auto text = readFile(_path);
        if (!text)
            throw LaunchError(_path + ": cannot be read");
        // The last argument turns exceptions off: invalid JSON gives a discarded value, which is
        // not an object either, so the one test below catches both cases.
        _root = nlohmann::json::parse(*text, nullptr, false);
        if (!_root.is_object())
            throw LaunchError(_path + (_root.is_discarded() ? ": is not valid JSON" : ": must hold a JSON object"));
    }

    std::string text(const std::string& key) const {
        const nlohmann::json* value = find(key);
        // This must come first, as it throws before the null pointer is followed on the next line.
        require(value != nullptr, key, "is missing");
        require(value->is_string(), key, "must be a text");
        return value->get<std::string>();
    }

    std::string optionalText(const std::string& key, const std::string& fallback = {}) const {
        // Only a missing key gives the fallback; one that holds something other than a text is
        // still an error.
        return find(key) ? text(key) : fallback;
    }

    std::string host(const std::string& key) const {
        std::string host = text(key);
        require(isHostName(host) || isIpv6Address(host), key, "must be a host, without scheme or port");
        return host;
    }

    std::string scramblerKey(const std::string& key) const {
        std::string value = text(key);
        require(value.size() == KEY_LENGTH && consistsOf(value, KEY_CHARACTERS), key,
                "must be " + std::to_string(KEY_LENGTH) + " lower-case letters, digits and commas");
        return value;
    }

    std::string site(const std::string& key, const std::vector<std::string>& schemes) const {
        std::string site = text(key);
        // One closing slash is forgiven and removed. Any other path is refused below, because a
        // slash is not a host name character.
        if (site.ends_with('/'))
            site.pop_back();
        const auto pieces = split(site, "://");
        // The separator given to join completes each scheme but the last, and the text after it
        // completes that one.
        require(pieces.size() == 2 && std::ranges::count(schemes, pieces[0]) > 0 && isHostAndPort(pieces[1]), key,
                "must be " + join(schemes, "://host[:port] or ") + "://host[:port]");
        return site;
    }

    std::string optionalPath(const std::string& key) const {
        const std::string path = optionalText(key);
        // A relative path starts from the settings file's folder, not the working directory:
        // "ca.pem" named in "conf/client.json" becomes "conf/ca.pem". An absolute path replaces
        // the folder.
        return path.empty() ? path : (std::filesystem::path(_path).parent_path() / path).string();
    }

    std::string certificatePath(const std::string& key) const {
        std::string path = optionalPath(key);
        // A file that cannot be read counts as empty and so lacks the marker. Only the marker is
        // looked for; the certificate itself is not parsed.
        require(path.empty() || contains(readFile(path).value_or(""), "-----BEGIN CERTIFICATE-----"), key,
                "must name a PEM file that can be read");
        return path;
    }

    Configuration::DeviceKind deviceKind(const std::string& key) const {
        const std::string name = optionalText(key, "none");
        if (name == "android")
            return Configuration::DeviceKind::Android;
        if (name == "ios")
            return Configuration::DeviceKind::Ios;
        // Any other name throws here, so None is returned only for "none" or a missing key.
        require(name == "none", key, "must be android, ios or none");
        return Configuration::DeviceKind::None;
    }

    Configuration::Player player(const std::string& key) const {
        // Without this, a missing player would be reported as a missing "player.id".
        require(find(key) != nullptr, key, "is missing");
        return {text(key + ".id"), text(key + ".name"), text(key + ".token")};
    }

    Configuration::AdAccount adAccount(const std::string& key) const {
        return {optionalText(key + ".applicationId"), optionalText(key + ".signature")};
    }

private:
    // Resolves the part before the last dot first: "player.id" finds "player" in the root, then
    // "id" in that. A missing parent gives null like a missing key, but a parent of another kind
    // throws under its own name. The pointer leads into _root, so it must not outlive the
    // Settings.
    const nlohmann::json* find(const std::string& key) const {
        const auto dot = key.rfind('.');
        const bool isNested = dot != std::string::npos;
        const nlohmann::json* object = isNested ? find(key.substr(0, dot)) : &_root;
        if (!object)
            return nullptr;
        // This cannot fail for a key without a dot, since the constructor lets only an object
        // through as the root.
        require(object->is_object(), key.substr(0, dot), "must be an object");
        const auto found = object->find(isNested ? key.substr(dot + 1) : key);
        return found == object->end() ? nullptr : &*found;
    }

    void require(bool isMet, const std::string& key, const std::string& complaint) const {
        if (!isMet)
            throw LaunchError(_path + ": \"" + key + "\" " + complaint);
    }

    std::string _path;
    nlohmann::json _root;
};

} // namespace

Configuration readConfiguration(const std::string& path) {
    const Settings settings(path);
    Configuration configuration;
    // The order of these calls decides which complaint comes first when several settings are
    // wrong.
    configuration.gameHost = settings.host("gameHost");
    configuration.evenKey = settings.scramblerKey("evenKey");
    configuration.oddKey = settings.scramblerKey("oddKey");
    configuration.webSecure = settings.site("webSecure", {"https"});
    configuration.webPlain = settings.site("webPlain", {"http"});
    configuration.pictureSite = settings.site("pictureSite", {"http", "https"});
    configuration.supportSite = settings.site("supportSite", {"http", "https"});
    configuration.reportSite = settings.site("reportSite", {"http", "https"});
    configuration.trustedCertificate = settings.certificatePath("trustedCertificate");
    // Unlike the certificate, this path is not checked for being there.
    configuration.storage = settings.optionalPath("storage");
    configuration.device = settings.deviceKind("device");
    configuration.player = settings.player("player");
    configuration.facebookAppId = settings.optionalText("facebookAppId");
    configuration.googleLicenseKey = settings.optionalText("googleLicenseKey");
    configuration.androidAds = settings.adAccount("androidAds");
    configuration.iosAds = settings.adAccount("iosAds");
    return configuration;
}

} // namespace brelvan
