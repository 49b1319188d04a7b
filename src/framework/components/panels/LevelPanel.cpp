/*
 * Collects the numbered segments at binding and redraws everything in refresh whenever the level
 * or its maximum changes.
 */
#include "framework/components/panels/LevelPanel.h"

#include "framework/lite/utils/MathUtil.h"
#include "framework/utils/FormatUtil.h"

namespace brelvan {

namespace {

constexpr int UNLIT_FRAME = 1;
constexpr int LIT_FRAME = 2;

} // namespace

void LevelPanel::setLevel(int level) {
    if (std::exchange(_level, level) != level)
        refresh();
}

void LevelPanel::setMaxLevel(int maxLevel) {
    if (std::exchange(_maxLevel, maxLevel) != maxLevel)
        refresh();
}

void LevelPanel::assignView() {
    SimpleComponent::assignView();
    // Stops at the first gap: with sp1, sp2 and sp4, two segments are used.
    for (int number = 1; const auto item = child<MovieClip>(progressItemBaseName + std::to_string(number)); ++number)
        _progressItems.push_back(item);
    refresh();
}

void LevelPanel::unassignView() {
    _progressItems.clear();
    SimpleComponent::unassignView();
}

void LevelPanel::refresh() {
    // The setters may run before binding; the values are kept and drawn when the view is assigned.
    if (!displayObject())
        return;
    displayObject()->setVisible(_level > 0 || !isHideOnEmpty);
    setChildText(levelTextName, "Level " + std::to_string(_level));
    setChildText(levelNameTextName, FormatUtil::getLevelName(_level));

    const int itemsNum = static_cast<int>(_progressItems.size());
    const double reached = MathUtil::clamp(_level, 0, _maxLevel);
    // Level 23 of 50 with 10 segments gives 4.6, rounded to 5 lit. A maximum of 0 must not reach
    // the division.
    const double litNum = _maxLevel > 0 ? MathUtil::round(reached * itemsNum / _maxLevel) : 0;
    for (int index = 0; index < itemsNum; ++index)
        _progressItems[index]->gotoAndStop(index < litNum ? LIT_FRAME : UNLIT_FRAME);
}

} // namespace brelvan
