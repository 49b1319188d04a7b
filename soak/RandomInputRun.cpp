/*
 * Plays the inputs in sittings, each with a world of its own and the next seed, while one report
 * gathers the counts of them all. After every input a sitting notes the screen and the popups,
 * then may restart the client or cut its connection. At intervals a `Player` has to find the way
 * back to the lobby from wherever the monkey has ended up. That walk fails when it takes too long,
 * which is how a dead end shows.
 */
#include "soak/Monkey.h"
#include "soak/Player.h"
#include "soak/Runs.h"

#include <algorithm>
#include <iostream>

namespace brelvan::soak {

namespace {

/// A sitting has a seed, a device and a sandbox of its own, so that a failure can be played again by itself.
constexpr int INPUTS_PER_SITTING = 1000;
constexpr int INPUTS_PER_WAY_BACK = 250;
constexpr int INPUTS_PER_PICTURE_CHECK = 50;
// An average, not an interval: the cut is drawn after each input, which makes two or three in a
// full sitting.
constexpr int INPUTS_PER_CUT = 400;

constexpr ScreenSize SCREENS[] = {{1024, 600}, {800, 480}, {1920, 1080}, {1280, 960}};
// Four screens and five devices have no common factor, so 20 seeds in a row meet every pair. Seed
// 22 gets the third of each, 1920 by 1080 and "android".
constexpr const char* DEVICES[] = {"android", "ios", "android", "ios", "none"};
constexpr int FAST_SANDBOX_PERCENT = 25;
constexpr int WEB_FAILURE_PERCENTS[] = {0, 0, 5, 30};

struct Report {
    Tally gestures;
    Tally targets;
    Tally screens;
    Tally popups;
    Tally events;
};

class Sitting {
public:
    // The settings must be drawn before the world exists, so they come from a generator of their
    // own. Its seed is the complement, which differs from the one that the world gets.
    Sitting(std::uint64_t seed, Report& report) : Sitting(seed, sandbox::Random(~seed), report) {}

    void play(int inputCount) {
        for (int input = 1; input <= inputCount; ++input) {
            _monkey.act();
            // Noted before `interfere`, so that it shows what the input led to and not the state
            // after a restart.
            noteWhereItStands();
            interfere();
            if (input % INPUTS_PER_PICTURE_CHECK == 0)
                _world.checkPicture();
            // The last input always ends in a walk back, so a short sitting of 120 inputs is
            // checked too, and one of 300 is checked at 250 and at 300.
            if (input % INPUTS_PER_WAY_BACK == 0 || input == inputCount) {
                _report.events.count("ways back to the lobby");
                Player(_world).goToLobby();
            }
        }
    }

private:
    Sitting(std::uint64_t seed, sandbox::Random random, Report& report)
        : _report(report), _world({.seed = seed,
                                   .isFast = random.chance(FAST_SANDBOX_PERCENT),
                                   .device = DEVICES[seed % std::size(DEVICES)]},
                                  SCREENS[seed % std::size(SCREENS)]),
          _monkey(_world, report.gestures, report.targets) {
        _world.webFailurePercent = random.pick(WEB_FAILURE_PERCENTS);
    }

    void noteWhereItStands() {
        const AppFixture& client = _world.client();
        // `_screenId` already holds the new screen when it is counted, and staying on a screen
        // adds nothing.
        if (std::exchange(_screenId, client.screenId()) != client.screenId())
            _report.screens.count(_screenId);
        const auto earlierPopups = std::exchange(_popups, client.popups());
        for (const std::string& id : _popups) {
            // A popup counts when it was not open after the previous input, so one that stays open
            // counts once.
            if (std::ranges::count(earlierPopups, id) == 0)
                _report.popups.count(id);
        }
        if (client.protocolModel.isUserSitted())
            _report.events.count("inputs while seated");
    }

    void interfere() {
        if (_world.client().system.hasExited) {
            _report.events.count("restarts");
            _world.relaunch();
        } else if (_world.random.between(1, INPUTS_PER_CUT) == 1) {
            _report.events.count("cut connections");
            _world.line().cut(Line::Ending::Reset);
        }
    }

    Report& _report;
    // Must stay above `_monkey`, which is built with a reference to it.
    World _world;
    Monkey _monkey;
    std::string _screenId;
    std::vector<std::string> _popups;
};

} // namespace

void runRandomInput(int inputCount, std::uint64_t seed) {
    Report report;
    for (int rest = inputCount; rest > 0; rest -= INPUTS_PER_SITTING) {
        // Printed and flushed before the sitting starts, so after a failure the last seed shown is
        // the one to play again.
        std::cout << "Seed " << seed << std::endl;
        // The sitting is a temporary, so its world is gone before the next one is built. A run of
        // 2500 inputs makes sittings of 1000, 1000 and 500.
        Sitting(seed++, report).play(std::min(rest, INPUTS_PER_SITTING));
    }
    std::cout << inputCount << " inputs, no dead end: " << report.gestures.text() << '\n'
              << "  " << report.targets.kindCount() << " different things touched\n"
              << "  " << report.screens.kindCount() << " screens: " << report.screens.text() << '\n'
              << "  " << report.popups.kindCount() << " popups: " << report.popups.text() << '\n'
              << "  " << report.events.text() << '\n';
}

} // namespace brelvan::soak
