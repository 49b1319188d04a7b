#pragma once

#include <cstdint>

// Each run prints what it did, and throws at the first thing that is wrong. The same seed plays the same run.
namespace brelvan::soak {

/// A monkey uses the client while the sandbox plays. It must never stand where a player cannot get back to the lobby.
void runRandomInput(int inputCount, std::uint64_t seed);

/// The connection is cut, stalled or slowed to single bytes somewhere in every hand. After a cut the client must come
/// back to the lobby by itself; after the others the game must go on, and the lobby button work.
void runBadConnection(int handCount, std::uint64_t seed);

/// Many hands, and a screen switch for every four of them, must leave no more behind than the first few did.
void runLeakCheck(int handCount, std::uint64_t seed);

} // namespace brelvan::soak
