/*
 * Checks timers and deferred release on a clock that the tests move by hand. The fixture's record
 * notes each tick as the time since the fixture was built, so expectations read as offsets from
 * zero. An empty nextWake shows that nothing is left to wake the program.
 */
#include "platform/core/Timer.h"

#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;

class TimerTest : public testing::Test {
protected:
    void record(Timer& timer) {
        subscriptions.add(timer.tickSignal(), [this] { ticks.push_back(world.clock.now() - start); });
    }

    TestRuntime world;
    // Reads world.clock, so it must stay declared after world.
    const Milliseconds start = world.clock.now();
    Subscriptions subscriptions;
    std::vector<Milliseconds> ticks;
};

TEST_F(TimerTest, TicksItsCountAndThenLetsTheProgramSleep) {
    Timer timer(100, 3);
    record(timer);
    timer.start();
    world.advance(150);
    // Starting a running timer changes nothing: the second tick stays at 200 and does not move to
    // 250.
    timer.start();
    world.advance(1000);

    EXPECT_THAT(ticks, ElementsAre(100, 200, 300));
    EXPECT_FALSE(world.runtime().nextWake());
}

TEST_F(TimerTest, RestartBeginsTheDelayAnewAndAStallIsNotMadeUpFor) {
    Timer timer(100);
    record(timer);
    timer.start();
    world.advance(60);
    timer.restart();
    world.advance(100);
    // Moves the time without running anything. The ticks due from 260 to 1160 shrink to one at
    // 1160, and the next follows a full delay later, at 1260.
    world.clock.time += 1000;
    world.advance(100);

    EXPECT_THAT(ticks, ElementsAre(160, 1160, 1260));
}

TEST_F(TimerTest, ATickMayFreeItsOwnTimerAndAnotherThatIsDue) {
    auto first = std::make_unique<Timer>(10);
    auto second = std::make_unique<Timer>(10);
    subscriptions.add(first->tickSignal(), [&] {
        first.reset();
        second.reset();
    });
    // Both timers are due at 10, but the first one's listener frees the second, whose tick must
    // then never arrive.
    record(*second);
    first->start();
    second->start();
    world.advance(100);

    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(world.runtime().scheduler().runningTimerCount(), 0U);
}

TEST_F(TimerTest, WhatIsReleasedLaterLivesUntilTheEventIsOver) {
    auto object = std::make_shared<int>();
    const std::weak_ptr<int> watched = object;
    Runtime::releaseLater(std::move(object));
    EXPECT_FALSE(watched.expired());
    world.settle();
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace brelvan
