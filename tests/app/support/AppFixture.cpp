/*
 * Launches the whole client on fakes and moves it about as a player would. openLobby() and
 * joinTable() read the current screen, call signIn() when needed and play the server through
 * receive(), while lookUp() resolves dotted paths for text(), tap() and the rest. Screens, popups
 * and models are reached through the static managers, so the launch in the constructor has to come
 * first.
 */
#include "app/support/AppFixture.h"

#include "app/constants/MainConstants.h"
#include "framework/lite/managers/ModelManager.h"
#include "framework/lite/managers/PopupManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Strings.h"

namespace brelvan {

namespace {

template <typename Model>
Model& registered() {
    return *AppFixture::managers().modelManager()->getModel<Model>(Model::NAME);
}

} // namespace

UserVO AppFixture::user(const std::string& id, const std::string& name) {
    UserVO user;
    user.uniq_username = id;
    user.firstname = name;
    user.avatar = "https://pictures.test/" + id + "/picture";
    user.level = "1";
    user.credit = "10000000";
    user.achiv_count = "3";
    user.achiv_count_all = "20";
    return user;
}

JoinedTableVO AppFixture::table() {
    return JoinedTableVO(split("5,Golden Mile,4000,40000,-1,-1,100,200,-1,-1,9,H,0,0", ","));
}

std::string AppFixture::record(const UserVO& user) {
    return CommandParserUtil::serializeUserData(user);
}

// Initializers run in the order of the members: the fakes stand before Main::launch() runs, and
// the models are fetched after it, since registered() needs them to be there.
AppFixture::AppFixture(const TestOptions& options)
    : TestRuntime(options), server(*this), main(*Main::launch()), model(registered<MainModel>()),
      protocolModel(registered<ProtocolModel>()) {
    settle();
}

void AppFixture::signIn(const UserVO& player, const std::string& loginReply) {
    tap("screen.preloader.facebookLogin");
    network.request("/mobilelogin").respond(loginReply);
    server.accept();
    // Drops the login request; whatever the client asks for once it has its user is kept for the
    // test.
    takeRequests();
    receive("2||" + record(player) + "||");
}

void AppFixture::openLobby() {
    if (screenId() == MainConstants::SCREEN_CASINO_PRELOADER)
        signIn();
    takeRequests();
    // The screen is read again because signIn() may have changed it. From a table, repeating the 2
    // message with the same user leads back to the lobby.
    if (screenId() == MainConstants::SCREEN_START)
        tap("screen.lobbyButton");
    else if (screenId() == MainConstants::SCREEN_GAME)
        receive("2||" + record(*protocolModel.currentUserVO()) + "||");
}

void AppFixture::joinTable(const JoinedTableVO& joined) {
    if (screenId() == MainConstants::SCREEN_CASINO_PRELOADER)
        signIn();
    takeRequests();
    // The empty last field makes the message end with a delimiter.
    receive(join({"8", joined.table_id, joined.name, joined.min_buy, joined.max_buy, joined.dealer_index,
                  joined.current_player_index, joined.small_blind, joined.big_blind, joined.index_of_small_blind,
                  joined.index_of_big_blind, joined.max_connected_users, joined.kind_of_table, joined.sitngo_fee,
                  joined.sitngo_blind_time, ""},
                 CommandParserUtil::COMMAND_DELIM));
}

void AppFixture::receive(std::string_view message) {
    server.send(message);
    settle();
}

std::string AppFixture::screenId() const {
    return managers().screenManager()->currentScreen()->id;
}

std::vector<std::string> AppFixture::popups() const {
    std::vector<std::string> ids;
    for (const auto& view : managers().popupManager()->popupContainer()->children()) {
        if (view->isShown())
            ids.push_back(view->name());
    }
    return ids;
}

std::shared_ptr<DisplayObject> AppFixture::lookUp(std::string_view path) {
    const std::string_view root = path.substr(0, path.find('.'));
    const SimpleComponent* owner =
        root == "screen" ? managers().screenManager()->currentScreen() : managers().popupManager()->getPopup(root);
    // A path without a dot has nothing after its root, and std::min then keeps the start within
    // the string: for "closeDialog" it is 11, not 12, and the rest is empty.
    return owner ? owner->child(path.substr(std::min(root.size() + 1, path.size()))) : nullptr;
}

std::string AppFixture::text(std::string_view path) {
    if (const auto* input = dynamic_cast<TextInput*>(&find(path)))
        return input->text();
    return find<TextField>(path).text();
}

void AppFixture::tap(std::string_view path) {
    const DisplayObject& object = find(path);
    if (!object.isShown())
        throw std::logic_error(std::string(path) + " is not shown");

    // The tap may land on a part of the object or on a container around it; either counts as
    // related.
    const auto holds = [](const DisplayObject& outer, const DisplayObject& inner) {
        const auto* container = dynamic_cast<const DisplayContainer*>(&outer);
        return &outer == &inner || (container && container->contains(inner));
    };
    const auto taker = stage().objectAt(object.globalBounds().center());
    // The stage holds every shown object, so without its own test a tap that reaches bare stage
    // would pass as related.
    if (taker.get() == &stage() || !(holds(object, *taker) || holds(*taker, object)))
        throw std::logic_error("A tap on " + std::string(path) + " would go to \"" + taker->name() + "\"");
    tap(object);
}

} // namespace brelvan
