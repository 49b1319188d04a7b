#pragma once

#include "sandbox/Sandbox.h"

#include <vector>

namespace brelvan::sandbox {

/// A message's code and fields.
using Fields = std::vector<std::string>;

/// A signed-in client of an in-process sandbox that keeps every message it is sent.
class TestClient final : public Connection {
public:
    explicit TestClient(Sandbox& sandbox, std::string userId = "100001");

    /// Sends an ASCII request, given without its last "||".
    void say(const std::string& request);
    /// The next unread message with this code; time passes until one comes. Throws when none does.
    Fields await(std::string_view code);
    /// Waits until it is this client's turn and gives the controls offered.
    Fields awaitTurn();
    std::vector<Fields> all(std::string_view code) const;
    /// As last told.
    std::int64_t balance() const;

    void send(std::string_view bytes) override;
    void close() override { isClosed = true; }

    const std::string id;
    std::vector<Fields> messages;
    bool isClosed = false;
    std::unique_ptr<Session> session;

private:
    Sandbox& _sandbox;
    std::size_t _readCount = 0;
};

} // namespace brelvan::sandbox
