/*
 * Plays the client by writing one command line at a time to `brelvan-drive` and reading one line
 * of JSON back. `ask` does that exchange, `send` also insists on success, and the waits repeat a
 * question, letting the client run in between, until the answer fits. Answers are matched to
 * commands by order alone, so each must be read before the next command is written.
 */
#include "journeys/DrivenClient.h"

#include "platform/core/Strings.h"

#include <chrono>
#include <gtest/gtest.h>

namespace brelvan {

namespace {

std::vector<std::string> commandFor(const std::string& configurationPath, std::vector<std::string> options) {
    options.insert(options.begin(), {BRELVAN_BIN "/brelvan-drive", "--config", configurationPath});
    return options;
}

} // namespace

DrivenClient::DrivenClient(const SandboxProcess& sandbox, const Json& changes, const std::vector<std::string>& options)
    : _driver(commandFor(sandbox.writeConfiguration(changes), options)) {}

DrivenClient::~DrivenClient() {
    // A destructor must not let an exception out, so one from `finish` becomes a test failure
    // here. This also runs while a failed step unwinds.
    EXPECT_NO_THROW(EXPECT_EQ(_driver.finish(), 0) << "The client ended badly");
}

DrivenClient::Json DrivenClient::ask(const std::string& command) {
    _driver.writeLine(command);
    const auto answer = _driver.readLine();
    if (!answer)
        throw std::runtime_error("The client ended before it answered \"" + command + "\"");
    _lastAnswer = command + " -> " + *answer;
    return Json::parse(*answer);
}

DrivenClient::Json DrivenClient::send(const std::string& command) {
    Json answer = ask(command);
    // An answer without "ok" fails too, since `[]` then yields null.
    if (answer["ok"] != true)
        fail("A command failed");
    return answer["value"];
}

bool DrivenClient::isShown(const std::string& path) {
    return property(path, "shown") == true;
}

bool DrivenClient::hasPopup(const std::string& id) {
    return std::ranges::count(popups(), id) > 0;
}

void DrivenClient::tap(const std::string& path) {
    // Uses `ask` because a refusal only means another try; the first tap that lands ends the wait.
    waitFor("a chance to tap " + path, [&] { return ask("tap " + path)["ok"] == true; });
}

void DrivenClient::waitFor(const std::string& what, const std::function<bool()>& condition, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        // Looked at only after a failed check, so the condition is tried at least once.
        if (std::chrono::steady_clock::now() > deadline)
            fail("Waited in vain for " + what);
        send("wait 30");
    }
}

void DrivenClient::waitForScreen(const std::string& id) {
    waitFor("the screen " + id, [&] { return screen() == id; });
}

void DrivenClient::waitForPopup(const std::string& id, bool isShown) {
    waitFor(id + (isShown ? " to open" : " to close"), [&] { return hasPopup(id) == isShown; });
}

void DrivenClient::waitForShown(const std::string& path, bool isShown) {
    waitFor(path + (isShown ? " to show" : " to go"), [&] { return this->isShown(path) == isShown; });
}

void DrivenClient::waitForText(const std::string& path, const std::string& part) {
    waitFor("\"" + part + "\" in " + path, [&] {
        const Json text = property(path, "text");
        return text.is_string() && contains(text.get<std::string>(), part);
    });
}

void DrivenClient::waitForEffect(const std::string& prefix) {
    waitFor("the effect " + prefix, [&] {
        for (const Json& effect : send("effects"))
            _effects.push_back(effect);
        const auto found =
            std::ranges::find_if(_effects, [&](const auto& effect) { return effect.starts_with(prefix); });
        if (found == _effects.end())
            return false;
        // Drops the effect found and those before it but keeps later ones: with "a", "b", "c"
        // stored, a wait for "b" leaves "c" for the next wait.
        _effects.erase(_effects.begin(), found + 1);
        return true;
    });
}

void DrivenClient::waitForExit() {
    // Blocks until the output ends, for no command is open that a line could answer.
    if (const auto line = _driver.readLine())
        throw std::runtime_error("The driver said unasked: " + *line);
}

void DrivenClient::logIn() {
    tap("screen.preloader.facebookLogin");
    waitForScreen("start");
}

void DrivenClient::fail(const std::string& complaint) {
    // Copied first, since the `ask` below overwrites it. That call must not be `send`, which would
    // come back here if the picture failed too.
    const std::string lastAnswer = _lastAnswer;
    const std::string picture = BRELVAN_BIN "/../failed-journey-" + std::to_string(_driver.id()) + ".png";
    ask("shot " + picture);
    throw std::runtime_error(complaint + ", after " + lastAnswer + "; see " + picture);
}

DrivenClient::Json DrivenClient::property(const std::string& path, const char* name) {
    // An error answer has no "value"; `[]` then gives null, and null again for the name.
    return ask("get " + path)["value"][name];
}

} // namespace brelvan
