#pragma once

#include "platform/core/Subscriptions.h"

#include <string>

namespace brelvan {

class GameProtocol;

/// Listens to every signal of a protocol but the raw data, and writes each firing down as "userFold(3)": texts stand in
/// single quotes and lists in brackets, and a user is "user:" and its id.
class ProtocolRecorder {
public:
    explicit ProtocolRecorder(GameProtocol& protocol);

    /// The firings since the last call, with a blank between two.
    std::string take() { return std::exchange(_firings, {}); }

private:
    template <typename... Payload>
    void record(const char* name, Signal<Payload...>& signal);

    std::string _firings;
    Subscriptions _subscriptions;
};

} // namespace brelvan
