#include "soak/Failure.h"
#include "soak/Player.h"
#include "soak/Runs.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

/// Null in a build without the address sanitizer.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name.
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace brelvan::soak {

namespace {

constexpr int FIRST_HANDS = 50;
constexpr int HANDS_PER_SWITCH = 4;
/// To the table, the lobby, the start screen and the lobby again.
constexpr int SWITCHES_PER_VISIT = 4;
constexpr int HANDS_PER_VISIT = 8;
constexpr double MEGABYTE = 1 << 20;
constexpr double ALLOWED_GROWTH = 5;
/// For pictures to arrive and buttons to come to rest.
constexpr Milliseconds SETTLING_TIME = 10'000;
constexpr Milliseconds PAINT_INTERVAL = 2000;
constexpr ScreenSize SCREEN{1920, 1080};

/// What the process holds, with the sandbox in it. The memory is in megabytes.
struct Holdings {
    double resident = 0;
    double heap = 0;
    std::size_t timers = 0;
    std::size_t listeners = 0;
};

bool isSanitized() {
    return __sanitizer_get_current_allocated_bytes != nullptr;
}

double residentBytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

std::size_t heapBytes() {
    return isSanitized() ? __sanitizer_get_current_allocated_bytes() : mallinfo2().uordblks + mallinfo2().hblkhd;
}

Holdings measure(World& world, const std::string& moment) {
    world.advance(SETTLING_TIME);
    const Holdings holdings{residentBytes() / MEGABYTE, static_cast<double>(heapBytes()) / MEGABYTE,
                            world.client().runtime().scheduler().runningTimerCount(), SignalBase::liveListenerCount()};
    std::cout << std::fixed << std::setprecision(1) << "After " << moment << ": " << holdings.resident
              << " MB resident, " << holdings.heap << " MB of heap in use, " << holdings.timers << " timers, "
              << holdings.listeners << " listeners" << std::endl;
    return holdings;
}

void visitTable(Player& player, int handCount) {
    player.goToTable();
    player.playHands(handCount);
    player.goToLobby();
    player.goToStartScreen();
    player.goToLobby();
}

} // namespace

void runLeakCheck(int handCount, std::uint64_t seed) {
    World world({.seed = seed}, SCREEN);
    world.paintInterval = PAINT_INTERVAL;
    Player player(world);
    const int firstHands = std::min(FIRST_HANDS, handCount / 2);
    visitTable(player, firstHands);
    const Holdings before = measure(world, std::to_string(firstHands) + " hands");

    // Short visits make the switches, and one long stay has the hands that they leave.
    const int visitCount = std::max(handCount / HANDS_PER_SWITCH / SWITCHES_PER_VISIT, 2);
    int rest = handCount - firstHands;
    for (int visit = 1; visit < visitCount; ++visit) {
        const int hands = std::min(HANDS_PER_VISIT, rest / 2);
        visitTable(player, hands);
        rest -= hands;
    }
    visitTable(player, rest);
    const Holdings after =
        measure(world, std::to_string(handCount) + " hands and " + std::to_string(visitCount * SWITCHES_PER_VISIT) +
                           " more screen switches");

    require(after.timers <= before.timers, "more timers are running");
    require(after.listeners <= before.listeners, "more listeners are alive");
    require(after.heap <= before.heap + ALLOWED_GROWTH, "the heap has grown");
    // The sanitizer holds on to freed memory.
    require(isSanitized() || after.resident <= before.resident + ALLOWED_GROWTH, "the process has grown");
}

} // namespace brelvan::soak
