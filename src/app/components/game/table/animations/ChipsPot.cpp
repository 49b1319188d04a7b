/*
 * Keeps an amount and draws it as a label and a column of chips that settles from a scatter and
 * can fly off. Adding an amount throws the old column away and builds a new one from the total,
 * largest denomination first. Sending chips off lowers the value and the label at once, then
 * passes clips from the resting list to the moving list, where one timer steps them along their
 * paths until they arrive.
 */
#include "app/components/game/table/animations/ChipsPot.h"

#include "framework/lite/utils/MathUtil.h"
#include "framework/utils/FormatUtil.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/core/Numbers.h"
#include "platform/display/Tweens.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace brelvan {

namespace {

constexpr std::string_view CHIP_ASSET = "AssetChipAnim";

/// New chips appear scattered, and settle into the column.
constexpr double SCATTER_NEAREST = 10;
constexpr double SCATTER_FARTHEST = 19;
constexpr double SETTLE_TIME_MIN = 300;
constexpr double SETTLE_TIME_MAX = 399;
constexpr double COLUMN_X = -13.5;
constexpr double CHIP_THICKNESS = 3;

constexpr double LABEL_WIDTH_PER_CHARACTER = 8;
constexpr double LABEL_TEXT_MARGIN = 15;
constexpr double LABEL_BACKGROUND_MARGIN = 10;

void setCenteredWidth(DisplayObject& object, double width) {
    object.setWidth(width);
    object.setX(-width / 2);
}

double scatter() {
    return -MathUtil::getRandom(SCATTER_NEAREST, SCATTER_FARTHEST);
}

} // namespace

void ChipsPot::addChips(double value) {
    // The total is taken before clearChips(), which sets the value to 0. A NaN or infinite sum
    // stops here and leaves the pile as it was.
    const double total = _chipsValue + value;
    if (!std::isfinite(total) || value <= 0)
        return;
    clearChips();
    setChipsValue(total);
    if (!displayContainer())
        return;
    createChips();
    placeChips();
}

void ChipsPot::clearValue() {
    setChipsValue(0);
}

void ChipsPot::clearChips() {
    clearValue();
    for (const auto& chip : std::exchange(_chipViewList, {}))
        chip->removeFromParent();
    for (const FlyingChip& chip : std::exchange(_chipViewMovingList, {}))
        chip.view->removeFromParent();
    _moveChipsTimer.stop();
}

void ChipsPot::moveTo(Point moveFinishPos, double chipsValueToMove) {
    if (_chipViewList.empty())
        return;
    const bool isPart = chipsValueToMove > 0 && chipsValueToMove < _chipsValue;
    const double share = isPart ? chipsValueToMove / _chipsValue : 1;
    // The count is rounded down: 300 out of 1,000 on a column of 8 gives 2.4, so 2 chips fly and
    // the value becomes 700. A share too small for one chip still lowers the value, without a
    // flight.
    const auto chipCount = static_cast<int>(share * static_cast<double>(_chipViewList.size()));
    setChipsValue(isPart ? _chipsValue - chipsValueToMove : 0);
    if (chipCount == 0)
        return;
    for (int i = 0; i < chipCount; ++i)
        startTopChip();
    // The path runs from the lowest chip of this flight; chips of an earlier flight keep going where they were sent.
    const auto flight = std::span(_chipViewMovingList).last(static_cast<std::size_t>(chipCount));
    const Point startPos = flight.back().view->position();
    // With the pile at (100, 50) and the target at (300, 200), `moveFinishPos` is (-200, -150),
    // and subtracting it sends the chips 200 right and 150 down in the pile's own coordinates.
    for (FlyingChip& chip : flight)
        chip.path = {.startPos = startPos, .finishPos = startPos - moveFinishPos};
}

void ChipsPot::assignView() {
    SimpleComponent::assignView();
    updateLabel();
    subscriptions.add(_moveChipsTimer.tickSignal(), this, &ChipsPot::moveChipsTimer_tickSignalHandler);
    _position = displayObject()->position();
}

void ChipsPot::unassignView() {
    clearChips();
    SimpleComponent::unassignView();
}

void ChipsPot::setChipsValue(double value) {
    if (std::exchange(_chipsValue, value) != value)
        updateLabel();
}

void ChipsPot::updateLabel() {
    const auto valueText = child<TextField>("valueText");
    const auto background = child("background");
    if (!valueText || !background)
        return;
    const bool hasValue = _chipsValue > 0;
    valueText->setVisible(hasValue);
    background->setVisible(hasValue);

    const std::string text = hasValue ? FormatUtil::formatCutChipsWithNames(numberText(_chipsValue)) : "";
    valueText->setText(text);
    const double width = std::max(LABEL_WIDTH_PER_CHARACTER * static_cast<double>(text.size()),
                                  valueText->textWidth() + LABEL_TEXT_MARGIN);
    setCenteredWidth(*valueText, width);
    setCenteredWidth(*background, width + LABEL_BACKGROUND_MARGIN);
}

void ChipsPot::createChips() {
    double remainder = _chipsValue;
    // With the default coins 1,250 becomes two chips of 1,000, two of 200 for the remaining 250
    // and four of 10 for the last 50. The height is checked before a denomination starts, so a
    // column of 8 may still grow by 4 to 12. An amount under the smallest coin gets no chip.
    for (int frame = COINS.size(); frame >= 1 && std::ssize(_chipViewList) <= MAX_CHIPS_IN_COLUMN; --frame) {
        const double denomination = COINS[frame - 1];
        if (remainder < denomination)
            continue;
        const auto count = static_cast<int>(std::min<double>(std::ceil(remainder / denomination), MAX_CHIPS_PER_TYPE));
        for (int i = 0; i < count; ++i)
            createChip(frame);
        remainder = std::fmod(remainder, denomination);
    }
}

void ChipsPot::createChip(int frame) {
    const auto chip = createClip(CHIP_ASSET);
    chip->gotoAndStop(frame);
    chip->setPosition({scatter(), scatter()});
    displayContainer()->addChild(chip);
    _chipViewList.push_back(chip);
}

void ChipsPot::placeChips() {
    Point place{COLUMN_X, 0};
    for (const auto& chip : _chipViewList) {
        place.y -= CHIP_THICKNESS;
        tweens().moveTo(*chip, place, MathUtil::getRandom(SETTLE_TIME_MIN, SETTLE_TIME_MAX));
    }
}

void ChipsPot::startTopChip() {
    const auto chip = std::move(_chipViewList.back());
    _chipViewList.pop_back();
    // A settling tween would go on pulling the chip to the column while the timer moves it.
    tweens().cancel(*chip);
    _chipViewMovingList.push_back({.view = chip});
    _moveChipsTimer.start();
}

void ChipsPot::moveChipsTimer_tickSignalHandler() {
    // Each chip that sets out gets a step's lead over the one beneath it, which strings them out into a trail.
    int lead = 0;
    for (auto chip = _chipViewMovingList.rbegin(); chip != _chipViewMovingList.rend(); ++chip) {
        int& steps = chip->framesMoveCount;
        // In a fresh flight of three, the lowest chip takes 1 step on the first tick, the next one
        // 2 and the top one 3. After that they all advance by one, so the top chip lands two ticks
        // before the lowest.
        steps = std::min(steps == 0 ? ++lead : steps + 1, FRAMES_MOVE_TOTAL);
        const FlightPath& path = chip->path;
        chip->view->setPosition(path.startPos +
                                (path.finishPos - path.startPos) * (static_cast<double>(steps) / FRAMES_MOVE_TOTAL));
        if (steps == FRAMES_MOVE_TOTAL)
            chip->view->removeFromParent();
    }
    // A missing parent marks arrival; erasing inside the loop would upset its iterators.
    std::erase_if(_chipViewMovingList, [](const FlyingChip& chip) { return !chip.view->parent(); });
    if (_chipViewMovingList.empty())
        _moveChipsTimer.stop();
}

} // namespace brelvan
