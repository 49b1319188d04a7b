/*
 * Tests the driver that the journeys rely on, and how the client itself starts. Each test declares
 * its sandbox or folder before the client that uses it, so the client has ended by the time that
 * is taken down. The driver must do what a player can do, refuse the rest with a reason and keep
 * running.
 */
#include "journeys/DrivenClient.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Driver, SignsInOverTheRealNetworkAndLeavesByTheBackKey) {
    const SandboxProcess sandbox;
    DrivenClient client(sandbox);
    EXPECT_EQ(client.screen(), "preloader");
    client.logIn();

    client.send("key back");
    EXPECT_THAT(client.popups(), ElementsAre("closeDialog"));
    client.tap("closeDialog.yesButton");
    client.waitForExit();
}

TEST(Driver, MeasuresInScreenPixels) {
    const SandboxProcess sandbox;
    const std::string button = "screen.preloader.facebookLogin";
    // The temporary client ends with this statement, before the second one starts.
    const auto small = DrivenClient(sandbox).get(button);
    const auto large = DrivenClient(sandbox, nlohmann::json::object(), {"--size", "2248x1200"}).get(button);

    EXPECT_EQ(large["shown"], true);
    // The larger window doubles the picture and shifts it by 100, so x = 300 would become 700.
    EXPECT_NEAR(large["x"], 100 + 2 * small["x"].get<double>(), 0.01);
    EXPECT_NEAR(large["width"], 2 * small["width"].get<double>(), 0.01);
    // `at` throws for a missing key, so the key must be there and hold null.
    EXPECT_TRUE(large.at("text").is_null());
    EXPECT_TRUE(large.at("rows").is_null());
}

TEST(Driver, RefusesWhatAPlayerCouldNotDoAndGoesOn) {
    const SandboxProcess sandbox;
    DrivenClient client(sandbox);
    // Opens the dialog that covers the login button in the first case.
    client.send("key back");

    const std::pair<std::string, std::string> cases[] = {
        {"tap screen.preloader.facebookLogin", "is covered by closeDialog"},
        {"tap reconnectionDialog", "is not shown"},
        {"tap closeDialog.noButton 5000 0", "is off the screen"},
        {"tap closeDialog.noButton 1", "usage"},
        {"get screen.preloader.nobody.there", "screen.preloader has no child \"nobody\""},
        {"get \xff", "a path begins with"},
        {"wait 1e400", "not a usable number"},
        {"key home", "usage"},
        {"shot /no/such/folder.png", "cannot write"},
        {"", "unknown command"},
    };
    // An answer without an error reads "no error", which matches none of the complaints.
    for (const auto& [command, complaint] : cases)
        EXPECT_THAT(client.ask(command).value("error", "no error"), HasSubstr(complaint)) << command;
    // The refused commands neither closed the dialog nor stopped the client.
    EXPECT_THAT(client.popups(), ElementsAre("closeDialog"));
}

TEST(Client, TellsOfBadSettingsInOneLineBeforeItNeedsADisplay) {
    const TemporaryFolder folder;
    const std::string path = folder.write("settings.json", R"({"gameHost": 5})");
    ChildProcess client({BRELVAN_BIN "/brelvan", "--config", path}, ChildProcess::Errors::AmongLines);

    EXPECT_EQ(client.readLine(), "brelvan: " + path + ": \"gameHost\" must be a text");
    // The output ends here, so the complaint was its only line.
    EXPECT_EQ(client.readLine(), std::nullopt);
    EXPECT_EQ(client.finish(), 2);
}

} // namespace
} // namespace brelvan
