/*
 * Checks reading the JSON settings file, both what a sound file yields and how a faulty one is
 * reported. Each test starts from one complete set of settings, patches it, writes it to a
 * temporary folder and reads it back. Failures are compared by their message, which must name the
 * file and, where one is at fault, the key.
 */
#include "platform/launch/ConfigurationFile.h"

#include "platform/launch/LaunchError.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brelvan {
namespace {

using nlohmann::json;

class ConfigurationFileTest : public testing::Test {
protected:
    /// A sound file with the changes merged in; null removes a key.
    std::string fileWith(const char* changes) const {
        // The sites differ on purpose: with and without a port, with a trailing slash, and with a
        // bracketed IPv6 host. Reading any sound file therefore checks that these forms are
        // accepted.
        json settings{{"gameHost", "game.test"},
                      {"evenKey", std::string(53, 'e')},
                      {"oddKey", std::string(53, ',')},
                      {"webSecure", "https://web.test:8443/"},
                      {"webPlain", "http://web.test"},
                      {"pictureSite", "https://[::1]:1"},
                      {"supportSite", "http://127.0.0.1"},
                      {"reportSite", "https://[::1]"},
                      {"player", {{"id", "7"}, {"name", "Ann"}, {"token", "secret"}}}};
        settings.merge_patch(json::parse(changes));
        return folder.write("settings.json", settings.dump());
    }

    // Returns the message of a LaunchError, or "none" if reading succeeds, which fails the
    // callers' check for the path. Another kind of exception is not caught and fails the test
    // itself.
    static std::string complaintAbout(const std::string& path) {
        try {
            readConfiguration(path);
        } catch (const LaunchError& error) {
            return error.what();
        }
        return "none";
    }

    TemporaryFolder folder;
};

TEST_F(ConfigurationFileTest, ReadsSitesWithoutTheirSlashAndPathsFromTheFilesFolder) {
    // An unknown key is no error, and the optional settings fall back to no device and an empty
    // storage.
    const Configuration plain = readConfiguration(fileWith(R"({"somethingNew": 1})"));
    EXPECT_EQ(plain.webSecure, "https://web.test:8443");
    EXPECT_EQ(plain.device, Configuration::DeviceKind::None);
    EXPECT_EQ(plain.storage, "");

    folder.write("ca.pem", "-----BEGIN CERTIFICATE-----");
    const Configuration full = readConfiguration(fileWith(
        R"({"device": "ios", "trustedCertificate": "ca.pem", "storage": "/data", "iosAds": {"signature": "s"}})"));
    EXPECT_EQ(full.device, Configuration::DeviceKind::Ios);
    // A relative path counts from the folder of the settings file, not from the working directory;
    // the absolute storage path stays as written.
    EXPECT_EQ(full.trustedCertificate, folder.path("ca.pem"));
    EXPECT_EQ(full.storage, "/data");
    EXPECT_EQ(full.iosAds.signature, "s");
    EXPECT_EQ(full.player.token, "secret");
}

TEST_F(ConfigurationFileTest, NamesTheFileAndTheKeyThatIsWrong) {
    // Null takes the key out, so those cases test a missing one. The certificate case points to
    // the settings file itself, which exists but holds no certificate. Port 70000 exceeds 65535.
    // In the last case only the token goes, since the patch merges into the player, and the
    // message gives the nested key with a dot.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"gameHost": null})", "gameHost"},
        {R"({"gameHost": "game.test:2500"})", "gameHost"},
        {R"({"evenKey": "short"})", "evenKey"},
        {R"({"oddKey": 5})", "oddKey"},
        {R"({"webSecure": "http://web.test"})", "webSecure"},
        {R"({"webPlain": "http://web.test/path"})", "webPlain"},
        {R"({"pictureSite": "file:///etc"})", "pictureSite"},
        {R"({"supportSite": "http://web.test:70000"})", "supportSite"},
        {R"({"reportSite": "http://"})", "reportSite"},
        {R"({"trustedCertificate": "settings.json"})", "trustedCertificate"},
        {R"({"device": "toaster"})", "device"},
        {R"({"player": null})", "player"},
        {R"({"player": "Ann"})", "player"},
        {R"({"player": {"token": null}})", "player.token"},
    };
    for (const auto& [changes, key] : cases) {
        const std::string path = fileWith(changes);
        EXPECT_THAT(complaintAbout(path), testing::StartsWith(path + ": \"" + key + "\" ")) << changes;
    }
}

TEST_F(ConfigurationFileTest, NamesAFileThatCannotBeUsedAtAll) {
    // In turn: no such file, the bare folder path, no content, JSON that breaks off inside a
    // string, and valid JSON that is not an object.
    for (const std::string& path : {folder.path("missing"), folder.path(""), folder.write("empty", ""),
                                    folder.write("cut", R"({"token": "secret)"), folder.write("list", "[]")}) {
        EXPECT_THAT(complaintAbout(path), testing::StartsWith(path + ": "));
        // The parser's own error text quotes what it read last, so passing it on would show the
        // token.
        EXPECT_THAT(complaintAbout(path), testing::Not(testing::HasSubstr("secret")));
    }
}

} // namespace
} // namespace brelvan
