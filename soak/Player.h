#pragma once

#include "soak/World.h"

namespace brelvan::soak {

/// Somebody who knows the game, and uses nothing but taps to get what they want. Each goal is pursued from wherever
/// the client stands, and fails when it is not reached in a generous time.
class Player {
public:
    explicit Player(World& world) : _world(world) {}

    /// Signed in, with nothing over the lobby and a fresh list of tables in it.
    void goToLobby();
    /// At a table, watching or seated.
    void goToTable();
    void goToStartScreen();

    /// Takes a seat and plays until the condition holds.
    void playUntil(const std::string& what, const std::function<bool()>& condition);
    /// Plays until they have been dealt that many more hands.
    void playHands(int count);
    /// Does the one thing that the table asks of them now, if any.
    void attendToTable();

private:
    void goTo(const std::string& screenId);
    void stepToward(const std::string& screenId);
    /// False when there is no popup.
    bool dismissPopup();
    void takeSeat();
    void bet();
    /// Taps the first of the paths that a finger can reach, if any.
    bool tapAny(const std::string& prefix, const std::vector<std::string>& paths);

    World& _world;
};

} // namespace brelvan::soak
