#pragma once

#include <cstdint>
#include <string>

namespace brelvan::sandbox {

/// The one casino's port: every casino that the client offers leads here.
constexpr std::uint16_t GAME_PORT = 2500;

/// What a sandbox is started with. The defaults serve one that is driven in process, without sockets.
struct Settings {
    /// The same seed gives the same cards and the same bots.
    std::uint64_t seed = 1;
    /// Cuts the pauses for animations and for thinking bots to a moment. A person's turn keeps its length.
    bool isFast = false;

    std::string host = "127.0.0.1";
    std::string webSecure = "https://127.0.0.1";
    std::string webPlain = "http://127.0.0.1";
    std::string device = "android";

    std::string playerId = "100001";
    std::string playerName = "Alex";
};

} // namespace brelvan::sandbox
