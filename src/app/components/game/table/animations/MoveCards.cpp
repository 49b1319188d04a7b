/*
 * Binds a seat's two card backs and deals them on request, flying each from the dealer's position,
 * which has to be set after the view is bound and before the first card is dealt.
 */
#include "app/components/game/table/animations/MoveCards.h"

#include "app/constants/TableSound.h"
#include "framework/lite/managers/AudioManager.h"

namespace brelvan {

void MoveCards::setUpDealerPosition(Point dealerPos) {
    // With the view at (300, 200) and the dealer at (100, 50) the shift is (200, 150), so a card
    // starts 200 left of its place and 150 above it.
    if (const auto& view = displayObject())
        _startPosShift = view->position() - dealerPos;
}

void MoveCards::hideCards() {
    for (const MoveCardItem& item : _moveCardItemList) {
        if (const auto& view = item.displayObject())
            view->setVisible(false);
    }
}

void MoveCards::moveCard(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= CARDS_NUM)
        return;
    MoveCardItem& item = _moveCardItemList[cardIndex];
    if (!item.displayObject())
        return;
    item.displayObject()->setVisible(true);
    item.playFrom(_startPosShift, ANIMATION_STEPS_NUM);
    systemManager()->audioManager()->playSound(TableSound::DEAL);
}

void MoveCards::assignView() {
    SimpleComponent::assignView();
    for (int i = 0; i < CARDS_NUM; ++i) {
        const std::string number = std::to_string(i + 1);
        MoveCardItem& item = _moveCardItemList[i];
        item.id = "moveCardItem_" + std::to_string(index) + "_" + number;
        item.initialRotation = getRotationByIndex(index);
        bind(item, "c" + number);
    }
    hideCards();
}

double MoveCards::getRotationByIndex(int placeIndex) {
    // Place 2 lands at 100 degrees; an index outside the list, such as 8, lands unturned.
    constexpr auto ROTATION_BY_PLACE = std::to_array<double>({0, 50, 100, 180, 180, 180, 240, 290});
    return placeIndex >= 0 && placeIndex < std::ssize(ROTATION_BY_PLACE) ? ROTATION_BY_PLACE[placeIndex] : 0;
}

} // namespace brelvan
