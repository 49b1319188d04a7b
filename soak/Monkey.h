#pragma once

#include "soak/Tally.h"
#include "soak/World.h"

namespace brelvan::soak {

/// Taps, drags and types at random. It prefers what listens to a finger over blind pixels, and what it has seldom
/// touched over the rest, which takes it into every corner.
class Monkey {
public:
    /// It counts the kinds of its inputs in `gestures`, and the things that it touched in `targets`.
    Monkey(World& world, Tally& gestures, Tally& targets) : _world(world), _gestures(gestures), _targets(targets) {}

    /// One input, and a pause after it.
    void act();

private:
    struct Gesture {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };
    static const Gesture GESTURES[];

    void tap();
    void doubleTap();
    void tapBlindly();
    void hold();
    void drag();
    void turnWheel();
    void type();
    void pressKey();
    void pressBack();
    void pause();

    Point chooseSpot();
    Point anyPixel();
    double appealOf(const std::string& path);
    double share();

    World& _world;
    Tally& _gestures;
    Tally& _targets;
    std::map<std::string, int> _touchCounts;
};

} // namespace brelvan::soak
