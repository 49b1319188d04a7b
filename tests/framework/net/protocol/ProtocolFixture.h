/*
 * Gives protocol tests a live connection and two records to read, of signals and of traces, which
 * are emptied by reading.
 */
#pragma once

#include "framework/net/protocol/GameProtocol.h"
#include "platform/core/Strings.h"
#include "support/FakeGameServer.h"
#include "support/ProtocolRecorder.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {

/// A protocol that is connected to a fake server, with reconnecting and logging on.
class ProtocolFixture : public testing::Test {
protected:
    ProtocolFixture() {
        protocol.isReconnect = true;
        protocol.initialize("game.test", 2500);
        protocol.connect();
        server.accept();
        // Drops what connecting itself fired and traced.
        fired();
        takeLog();
    }

    std::string fired() { return _recorder.take(); }
    std::string takeLog() { return join(std::exchange(runtime.system.traces, {}), "\n"); }

    // The order matters: server and recorder are built from members declared above them.
    TestRuntime runtime{{.assets = {}}};
    FakeGameServer server{runtime};
    GameProtocol protocol;
    Subscriptions subscriptions;

private:
    ProtocolRecorder _recorder{protocol};
};

} // namespace brelvan
