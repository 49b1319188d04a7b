#pragma once

#include "journeys/SandboxProcess.h"

#include <functional>

namespace brelvan {

/// The real client, played through `brelvan-drive` in real time. So never assume that something has happened: wait for
/// it. A command that fails, and a wait in vain, throw `std::runtime_error`, which fails the test; the message then
/// names a picture of the screen.
class DrivenClient {
public:
    using Json = nlohmann::json;

    /// `changes` go into the configuration, and `options` to the driver.
    explicit DrivenClient(const SandboxProcess& sandbox, const Json& changes = Json::object(),
                          const std::vector<std::string>& options = {});
    /// Fails the test unless the client ends well, which is also when leaks are reported.
    ~DrivenClient();

    /// The whole answer to a command, which may be an error.
    Json ask(const std::string& command);
    /// The value of a command that must succeed.
    Json send(const std::string& command);

    std::string screen() { return send("screen"); }
    std::vector<std::string> popups() { return send("popups"); }
    Json get(const std::string& path) { return send("get " + path); }
    std::string text(const std::string& path) { return get(path)["text"]; }
    /// False also for what does not exist.
    bool isShown(const std::string& path);
    bool hasPopup(const std::string& id);

    /// Taps as soon as that is possible: it waits for what is not yet there, not shown, or covered.
    void tap(const std::string& path);

    /// Lets the client run until the condition holds.
    void waitFor(const std::string& what, const std::function<bool()>& condition, int seconds = PATIENCE_SECONDS);
    void waitForScreen(const std::string& id);
    void waitForPopup(const std::string& id, bool isShown = true);
    void waitForShown(const std::string& path, bool isShown = true);
    /// Until the text there contains `part`.
    void waitForText(const std::string& path, const std::string& part);
    /// Until such an effect ("sound flip_c") has left the client, since the start or the last one waited for.
    void waitForEffect(const std::string& prefix);
    /// Until the client has ended by itself.
    void waitForExit();

    /// From the login screen to the start screen.
    void logIn();

private:
    static constexpr int PATIENCE_SECONDS = 60;

    [[noreturn]] void fail(const std::string& complaint);
    /// Null for what does not exist.
    Json property(const std::string& path, const char* name);

    ChildProcess _driver;
    std::string _lastAnswer;
    std::vector<std::string> _effects;
};

} // namespace brelvan
