/*
 * Sets up one Casino with fresh secrets and puts the game sessions and the web site in front of
 * it. Both refer to that same object, and its clock moves only in advance, so the caller has to
 * drive the time. clientConfig hands out the keys and the token that the casino was built with.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/Text.h"
#include "sandbox/casino/Casino.h"

#include <nlohmann/json.hpp>

namespace brelvan::sandbox {

namespace {

constexpr std::size_t TOKEN_LENGTH = 32;

} // namespace

// The web site is given a reference to the casino, so _casino must stay declared ahead of
// _webSite: members are built in that order and destroyed in reverse.
Sandbox::Sandbox(const Settings& settings, Painter painter)
    : _casino(new Casino{
          settings, {makeSecret(Scrambler::KEY_LENGTH), makeSecret(Scrambler::KEY_LENGTH)}, makeSecret(TOKEN_LENGTH)}),
      _webSite(*_casino, std::move(painter)) {}

Sandbox::~Sandbox() = default;

std::string Sandbox::clientConfig(const std::string& certificateFile) const {
    const Settings& settings = _casino->settings;
    nlohmann::json config{
        {"gameHost", settings.host},
        {"evenKey", scrambler().evenKey},
        {"oddKey", scrambler().oddKey},
        {"webSecure", settings.webSecure},
        {"webPlain", settings.webPlain},
        {"pictureSite", settings.webSecure},
        {"supportSite", settings.webPlain},
        {"reportSite", settings.webPlain},
        {"device", settings.device},
        {"player", {{"id", settings.playerId}, {"name", settings.playerName}, {"token", token()}}},
    };
    // Without a certificate the key is left out, not written as an empty string.
    if (!certificateFile.empty())
        config["trustedCertificate"] = certificateFile;
    return config.dump(2) + "\n";
}

const Scrambler& Sandbox::scrambler() const {
    return _casino->scrambler;
}

const std::string& Sandbox::token() const {
    return _casino->token;
}

std::unique_ptr<Session> Sandbox::connect(Connection& connection) {
    return std::make_unique<Session>(*_casino, connection);
}

WebReply Sandbox::request(std::string_view target, std::string_view formBody) {
    return _webSite.answer(WebRequest(target, formBody));
}

void Sandbox::advance(Duration elapsed) {
    _casino->scheduler.advance(elapsed);
}

std::optional<Duration> Sandbox::untilNextTask() const {
    return _casino->scheduler.untilNextTask();
}

} // namespace brelvan::sandbox
