#pragma once

#include "app/Main.h"
#include "app/model/MainModel.h"
#include "app/model/ProtocolModel.h"
#include "support/FakeGameServer.h"
#include "support/TestRuntime.h"

#include <stdexcept>

namespace brelvan {

/// The whole client, just launched, with its real assets on a device of fakes; the test is its player and all its
/// servers. Whatever cannot be done throws `std::logic_error`.
///
/// A path is child names joined by dots, beginning with "screen" or a popup id: "screen.userPanel.balanceText",
/// "closeDialog.noButton".
class AppFixture : public TestRuntime {
public:
    /// The player of `signIn`, unless it is given another.
    static constexpr char USER_ID[] = "77";
    static constexpr char SESSION_ID[] = "test-session";
    static constexpr char LOGIN_REPLY[] = R"({"user": {"userid": "77", "sessionID": "test-session"}})";

    /// A user with $10,000,000 and 3 of 20 achievements.
    static UserVO user(const std::string& id = USER_ID, const std::string& name = "Tess");
    /// Table 5, "Golden Mile": hold'em for nine at 100/200, with a buy-in from 4,000 to 40,000.
    static JoinedTableVO table();
    /// As a field of a message: `server.send("13||2||" + record(user("9", "Bo")) + "||||")`.
    static std::string record(const UserVO& user);

    explicit AppFixture(const TestOptions& options = {});

    /// Each of these three goes on from wherever the client is, signing in first when it must. They discard the
    /// requests made on the way, but not those of the screen that they end on.
    void signIn(const UserVO& player = user(), const std::string& loginReply = LOGIN_REPLY);
    void openLobby();
    void joinTable(const JoinedTableVO& joined = table());

    /// Delivers one message of the game server, and settles.
    void receive(std::string_view message);
    /// What the client has sent to the game server since the last call.
    std::vector<std::string> takeRequests() { return server.takeRequests(); }

    std::string screenId() const;
    /// The ids of the shown popups, lowest first.
    std::vector<std::string> popups() const;
    /// Null when the path leads nowhere.
    static std::shared_ptr<DisplayObject> lookUp(std::string_view path);
    template <typename Found = DisplayObject>
    static Found& find(std::string_view path) {
        auto* found = dynamic_cast<Found*>(lookUp(path).get());
        if (!found)
            throw std::logic_error("Nothing of that kind at " + std::string(path));
        return *found;
    }
    static bool isShown(std::string_view path) { return find(path).isShown(); }
    /// Of a text field or a text input, without markup.
    static std::string text(std::string_view path);
    static int frame(std::string_view path) { return find<MovieClip>(path).currentFrame(); }

    using TestRuntime::tap;
    /// At the centre. Throws when the object is not shown, or something unrelated would take the tap.
    void tap(std::string_view path);

    static SystemManager& managers() { return *SystemManager::getInstance(); }

    FakeGameServer server;
    Main& main;
    MainModel& model;
    ProtocolModel& protocolModel;
};

} // namespace brelvan
