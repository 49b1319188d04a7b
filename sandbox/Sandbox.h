#pragma once

#include "sandbox/Scheduler.h"
#include "sandbox/Session.h"
#include "sandbox/Settings.h"
#include "sandbox/web/WebSite.h"
#include "sandbox/wire/Scrambler.h"

#include <memory>

namespace brelvan::sandbox {

/// The operator's game server and web site, in memory and without sockets or a clock of their own: hand it a client's
/// bytes, its web requests and the passing of time. Its keys and its token are fresh every time.
class Sandbox {
public:
    /// Without a painter there are no pictures.
    explicit Sandbox(const Settings& settings = {}, Painter painter = {});
    ~Sandbox();

    /// The text of a configuration file that points a client at this sandbox.
    std::string clientConfig(const std::string& certificateFile = "") const;
    const Scrambler& scrambler() const;
    const std::string& token() const;

    /// The session must not outlive the connection or the sandbox.
    std::unique_ptr<Session> connect(Connection& connection);
    /// Answers a GET or POST for a path with its query, or for a whole address.
    WebReply request(std::string_view target, std::string_view formBody = "");

    void advance(Duration elapsed);
    /// How long the sandbox may be left alone; nothing while it only waits for clients.
    std::optional<Duration> untilNextTask() const;

private:
    std::unique_ptr<Casino> _casino;
    WebSite _webSite;
};

} // namespace brelvan::sandbox
