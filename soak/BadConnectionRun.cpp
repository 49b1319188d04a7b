/*
 * Plays hands over a connection that keeps failing and checks that the client recovers. Each round
 * plays one undisturbed hand, stalls the line at a random point, applies the next fault in the
 * list and ends in the lobby. A fault either lets the line resume, after which the game must go
 * on, or cuts it, after which the client must come back to the lobby by itself. One world with one
 * seed serves the whole run, so a round starts from what the last one left.
 */
#include "app/constants/MainConstants.h"
#include "soak/Failure.h"
#include "soak/Player.h"
#include "soak/Runs.h"
#include "soak/Tally.h"

#include <iostream>

namespace brelvan::soak {

namespace {

/// About as many as a hand takes.
constexpr int MOST_MESSAGES_BEFORE_FAULT = 70;
constexpr int LONGEST_STALL = 60'000;
constexpr int LONGEST_OUTAGE = 20'000;
/// The client tries again every two seconds.
constexpr Milliseconds RECONNECTING_TIME = 3000;
constexpr Milliseconds PAINT_INTERVAL = 1000;

/// A player at a table, and one kind of trouble after another.
class BadConnection {
public:
    explicit BadConnection(std::uint64_t seed) : _world({.seed = seed}, {}) { _world.paintInterval = PAINT_INTERVAL; }

    /// Gives the fault's name.
    const char* playHand(int number) {
        static constexpr std::pair<const char*, void (BadConnection::*)()> FAULTS[] = {
            {"closed", &BadConnection::close},
            {"reset", &BadConnection::reset},
            {"stalled", &BadConnection::stall},
            {"stalled and then cut", &BadConnection::stallAndCut},
            {"byte by byte", &BadConnection::trickle},
            {"cut with the server down", &BadConnection::outage},
            {"cut again while logging in", &BadConnection::cutTwice},
        };
        // The remainder walks through the seven faults in turn, so hand 7 begins again with
        // "closed".
        const auto& [name, fault] = FAULTS[number % std::size(FAULTS)];
        _player.goToTable();
        _player.playHands(1);
        stallAfter(_world.random.between(0, MOST_MESSAGES_BEFORE_FAULT));
        (this->*fault)();
        _player.goToLobby();
        require(!client().protocolModel.isUserSitted(), "the client believes it has a seat in the lobby");
        return name;
    }

private:
    void close() {
        line().cut(Line::Ending::Close);
        expectLobby();
    }

    void reset() {
        line().cut(Line::Ending::Reset);
        expectLobby();
    }

    void stall() {
        keepPlayingInVain();
        line().resume();
        expectGameToGoOn();
    }

    void stallAndCut() {
        keepPlayingInVain();
        reset();
    }

    void trickle() {
        // Set before the line resumes, so that byte-by-byte delivery is already in force, and
        // cleared after the return to the lobby, because the next round uses the same line.
        line().isByteByByte = true;
        line().resume();
        expectGameToGoOn();
        _player.goToLobby();
        line().isByteByByte = false;
    }

    void outage() {
        line().setIsServerDown(true);
        line().cut(Line::Ending::Reset);
        _world.advance(_world.random.between(0, LONGEST_OUTAGE));
        // The server is back before expectLobby starts to wait, as that allows only three seconds.
        line().setIsServerDown(false);
        expectLobby();
    }

    void cutTwice() {
        line().cut(Line::Ending::Close);
        // The client reconnects while play goes on here, and the new connection stalls at its
        // start; close then cuts it a second time.
        stallAfter(0);
        close();
    }

    /// Plays on until the line has stalled, anywhere inside a message or between two.
    void stallAfter(int messageCount) {
        line().stallAfter(messageCount, _world.random.between(0, 9) / 10.0);
        _player.playUntil("the line to stall", [this] { return line().isStalled(); });
    }

    void keepPlayingInVain() {
        // The end is drawn once, before play begins, so the condition below compares against a
        // fixed time.
        const Milliseconds end = _world.now() + _world.random.between(0, LONGEST_STALL);
        _player.playUntil("the stall to end", [&] { return _world.now() >= end; });
    }

    void expectGameToGoOn() {
        _player.playHands(1);
        require(client().screenId() == MainConstants::SCREEN_GAME, "the client has left the table");
    }

    /// With nobody touching it.
    void expectLobby() {
        // The three seconds cover one retry interval of two and leave one for connecting and
        // logging in.
        _world.waitFor("the client to come back to the lobby", RECONNECTING_TIME, [this] {
            return client().screenId() == MainConstants::SCREEN_LOBBY && client().popups().empty() &&
                   client().protocolModel.isConnected();
        });
    }

    AppFixture& client() { return _world.client(); }
    Line& line() { return _world.line(); }

    // Must be declared before the player, which is built from it.
    World _world;
    Player _player{_world};
};

} // namespace

void runBadConnection(int handCount, std::uint64_t seed) {
    BadConnection run(seed);
    Tally faults;
    for (int hand = 0; hand < handCount; ++hand)
        faults.count(run.playHand(hand));
    std::cout << handCount << " hands on a bad connection, back in the lobby each time: " << faults.text() << '\n';
}

} // namespace brelvan::soak
