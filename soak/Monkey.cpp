/*
 * Each act draws a gesture by weight, performs it on the client and lets some time pass. Gestures
 * that need a place ask `chooseSpot`, which draws among the touch targets on the stage by appeal,
 * and appeal falls as `_touchCounts` grows. Every choice comes from the world's one random source,
 * so an added, removed or reordered draw changes all that follow it.
 */
#include "soak/Monkey.h"

#include "app/support/Finger.h"
#include "platform/display/InputRouter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brelvan::soak {

namespace {

// Among ordinary words and amounts are a number too big for 64 bits, separators, markup, an emoji,
// right-to-left letters, one very long word and bare whitespace.
constexpr const char* TEXTS[] = {"1",
                                 "5",
                                 "200",
                                 "40000",
                                 "99999999999999999999999",
                                 "ace",
                                 "king",
                                 "Nice hand!",
                                 " ",
                                 "a|",
                                 "||,,;:",
                                 "<b>&amp;</font><br>",
                                 "Zoë 😀 שלום",
                                 "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                 "\n\t"};
// Enter stands here twice to be drawn more often. The letters matter mostly together with the
// control key, as the usual editing shortcuts.
constexpr int KEYS[] = {KeyCode::ENTER,
                        KeyCode::ENTER,
                        KeyCode::BACKSPACE,
                        KeyCode::DELETE,
                        KeyCode::TAB,
                        KeyCode::LEFT,
                        KeyCode::RIGHT,
                        KeyCode::UP,
                        KeyCode::DOWN,
                        KeyCode::HOME,
                        KeyCode::END,
                        'A',
                        'C',
                        'V',
                        'X',
                        KeyCode::BACK_QUOTE};
constexpr int MODIFIER_PERCENT = 25;
constexpr int COMPOSITION_PERCENT = 10;
constexpr int CANCEL_PERCENT = 10;
/// While a field has the focus, which any tap elsewhere takes away.
constexpr int KEEP_TYPING_PERCENT = 40;

/// Mostly quicker than any animation, and now and then long enough for a hand to move on.
constexpr int LONGEST_PAUSES[] = {0, 0, 50, 50, 300, 300, 300, 600, 600, 4000};
constexpr int LONGEST_HOLD = 3000;
constexpr int DRAG_STEPS = 4;
constexpr int LONGEST_DRAG_STEP = 300;
constexpr int LONGEST_WHEEL_TURN = 20;

/// Beside 1 for something new: a way out becomes likely only once the rest has been touched a few times.
constexpr std::string_view WAYS_OUT[] = {"lobbyButton", "standUpButton", "logoutFacebook", "yesButton",
                                         "closeButton", "cancelButton",  "modal"};
// An ordinary target has 1/64, or 0.0156, after seven touches and 1/81, or 0.0123, after eight.
// Only then does a way out appeal more than it does.
constexpr double WAY_OUT_APPEAL = 0.015;
/// The list of tables is one target, but every row leads somewhere else.
constexpr double GRID_APPEAL = 0.2;

// Objects without a name are left out, so a button `b` in a nameless group within `a` is `.a.b`.
// Nameless siblings share the path of their parent, and with it one touch count.
std::string pathOf(const DisplayObject& object) {
    const std::string outer = object.parent() ? pathOf(*object.parent()) : "";
    return object.name().empty() ? outer : outer + "." + object.name();
}

// Walks along the weights until the share of their sum is used up. For weights of 180 and 15 and a
// share of 0.95, the rest is 185.25, then 5.25 after the first, so the second is picked. The share
// must be below 1.
template <typename Weights>
std::size_t pickByWeight(const Weights& weights, double share) {
    double rest = share * std::accumulate(weights.begin(), weights.end(), 0.0);
    std::size_t index = 0;
    // Comparing with `>=` passes over a weight of zero even when the rest is exactly 0. The bound
    // on the index keeps a rounding error from running past the end.
    while (index + 1 < weights.size() && (rest -= weights[index]) >= 0)
        ++index;
    return index;
}

} // namespace

// The weights add up to 290, so about 62 in 100 gestures are plain taps, and 1 in 290 is the back
// key.
const Monkey::Gesture Monkey::GESTURES[] = {{"tap", 180, &Monkey::tap},
                                            {"double tap", 15, &Monkey::doubleTap},
                                            {"blind tap", 15, &Monkey::tapBlindly},
                                            {"hold", 15, &Monkey::hold},
                                            {"drag", 40, &Monkey::drag},
                                            {"wheel", 8, &Monkey::turnWheel},
                                            {"typing", 8, &Monkey::type},
                                            {"key", 8, &Monkey::pressKey},
                                            {"back", 1, &Monkey::pressBack}};

void Monkey::act() {
    // The chance is drawn only when something has the focus.
    const bool keepsTyping = _world.client().stage().focus() && _world.random.chance(KEEP_TYPING_PERCENT);
    std::vector<int> weights;
    for (const Gesture& gesture : GESTURES) {
        // The weights must keep the order of `GESTURES`, since the index picked from them is used
        // there. When typing goes on, the zeros leave only typing and single keys, at even odds.
        const bool isKeyboard = gesture.perform == &Monkey::type || gesture.perform == &Monkey::pressKey;
        weights.push_back(isKeyboard || !keepsTyping ? gesture.weight : 0);
    }
    const Gesture& gesture = GESTURES[pickByWeight(weights, share())];
    _gestures.count(gesture.name);
    (this->*gesture.perform)();
    pause();
}

void Monkey::tap() {
    _world.client().tap(chooseSpot());
}

/// With no time for the server to answer the first.
void Monkey::doubleTap() {
    const Point spot = chooseSpot();
    _world.client().tap(spot);
    _world.client().tap(spot);
}

void Monkey::tapBlindly() {
    _world.client().tap(anyPixel());
}

/// Long enough for the screen to change under the finger.
void Monkey::hold() {
    const Point spot = chooseSpot();
    _world.client().input().press(spot);
    _world.advance(_world.random.between(0, LONGEST_HOLD));
    // The finger lifts where it went down, whatever is there by now.
    _world.client().input().release(spot);
}

void Monkey::drag() {
    InputRouter& input = _world.client().input();
    const Point start = chooseSpot();
    // The drag heads for a random pixel but covers only a random part of the way, so it ends
    // between its start and that pixel.
    const Point direction = anyPixel() - start;
    const Point offset = direction * share();
    const Milliseconds stepTime = _world.random.between(0, LONGEST_DRAG_STEP);
    input.press(start);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        // With an offset of 200 pixels the finger passes 50, 100, 150 and 200, so the release
        // below comes at the last point it reached.
        input.move(start + offset * (static_cast<double>(step) / DRAG_STEPS));
        _world.advance(stepTime);
    }
    if (_world.random.chance(CANCEL_PERCENT))
        input.cancel();
    else
        input.release(start + offset);
}

void Monkey::turnWheel() {
    const Point spot = chooseSpot();
    _world.client().input().wheel(spot, _world.random.between(-LONGEST_WHEEL_TURN, LONGEST_WHEEL_TURN));
}

void Monkey::type() {
    const std::string text = _world.random.pick(TEXTS);
    if (_world.random.chance(COMPOSITION_PERCENT))
        _world.client().input().type("", text);
    else
        _world.client().input().type(text);
}

void Monkey::pressKey() {
    KeyEvent event;
    event.keyCode = _world.random.pick(KEYS);
    // The two modifiers are drawn separately, so about one key in 16 has both.
    event.isShiftDown = _world.random.chance(MODIFIER_PERCENT);
    event.isControlDown = _world.random.chance(MODIFIER_PERCENT);
    _world.client().input().keyDown(event);
    _world.client().input().keyUp(event);
}

void Monkey::pressBack() {
    _world.client().key(KeyCode::BACK);
}

void Monkey::pause() {
    // Two draws: the first picks an upper limit, the second a length up to it. Two of the ten
    // limits are 0, and let no time pass at all.
    _world.advance(_world.random.between(0, _world.random.pick(LONGEST_PAUSES)));
}

// Draws targets by appeal until one has a spot that can be touched. Those without one are dropped
// for this call only, and when none is left any pixel will do.
Point Monkey::chooseSpot() {
    auto targets = touchTargets(_world.client().stage());
    std::vector<double> appeals;
    appeals.reserve(targets.size());
    for (const auto& target : targets)
        appeals.push_back(appealOf(pathOf(*target)));

    while (!targets.empty()) {
        const auto index = static_cast<std::ptrdiff_t>(pickByWeight(appeals, share()));
        if (const auto spot = spotOn(*targets[index], {share(), share()})) {
            const std::string path = pathOf(*targets[index]);
            // Counted only once a spot is found, so a target that is covered for now keeps its
            // appeal for later.
            ++_touchCounts[path];
            _targets.count(path);
            return *spot;
        }
        // Both lists lose the same index, or the appeals would belong to the wrong targets.
        targets.erase(targets.begin() + index);
        appeals.erase(appeals.begin() + index);
    }
    return anyPixel();
}

Point Monkey::anyPixel() {
    const Stage& stage = _world.client().stage();
    return {share() * stage.stageWidth(), share() * stage.stageHeight()};
}

double Monkey::appealOf(const std::string& path) {
    if (std::ranges::any_of(WAYS_OUT, [&path](auto name) { return path.ends_with(name); }))
        return WAY_OUT_APPEAL;
    if (path.ends_with("tablesGrid"))
        return GRID_APPEAL;
    // Falls from 1 for something new to 1/4, 1/9 and 1/16 with each touch. A path not seen before
    // enters the map with a count of 0.
    return 1 / std::pow(1 + _touchCounts[path], 2);
}

/// From 0 up to, but not including, 1.
double Monkey::share() {
    constexpr int STEPS = 1 << 20;
    // The largest result is 1 - 1/1048576, which a double holds exactly. `pickByWeight` and
    // `anyPixel` rely on staying below 1.
    return static_cast<double>(_world.random.between(0, STEPS - 1)) / STEPS;
}

} // namespace brelvan::soak
