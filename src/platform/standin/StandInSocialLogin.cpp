#include "platform/standin/StandInSocialLogin.h"

#include "platform/Runtime.h"
#include "platform/core/Utf8.h"

#include <nlohmann/json.hpp>

namespace brelvan {

void StandInSocialLogin::authenticate(const std::vector<std::string>&) {
    Runtime::current().post([this] {
        _isSignedIn = !faults.loginCancelled && !faults.loginFails;
        if (_isSignedIn)
            loggedInSignal.dispatch();
        else if (faults.loginCancelled)
            cancelledSignal.dispatch();
        else
            failedSignal.dispatch();
    });
}

std::string StandInSocialLogin::accessToken() const {
    return _isSignedIn ? _player.token : std::string();
}

void StandInSocialLogin::requestGraph(const std::string& path) {
    Runtime::current().post([this, path] { graphReplySignal.dispatch(graphReply(path)); });
}

std::optional<GraphSession::Credentials> StandInSocialLogin::current() const {
    if (!_isSignedIn)
        return std::nullopt;
    return Credentials{_player.id, _player.token};
}

void StandInSocialLogin::logOut() {
    if (!_isSignedIn)
        return;
    _isSignedIn = false;
    Runtime::current().post([this] { loggedOutSignal.dispatch(); });
}

std::optional<std::string> StandInSocialLogin::graphReply(const std::string& path) const {
    if (!_isSignedIn || faults.graphFails || path != "me")
        return std::nullopt;
    if (faults.graphReply)
        return faults.graphReply;
    return nlohmann::json{{"id", utf8::repaired(_player.id)}, {"name", utf8::repaired(_player.name)}}.dump();
}

} // namespace brelvan
