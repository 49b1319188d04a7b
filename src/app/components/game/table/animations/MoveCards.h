#pragma once

#include "app/components/game/table/animations/MoveCardItem.h"

#include <array>

namespace brelvan {

/// The two card backs of a seat, each hidden until it is dealt.
class MoveCards : public SimpleComponent {
public:
    /// The display frames that a card flies for.
    static constexpr int ANIMATION_STEPS_NUM = 4;
    static constexpr int CARDS_NUM = 2;

    /// The seat; set it before binding.
    int index = 0;

    /// Where cards are dealt from, in the coordinates of the view's parent. It needs the view.
    void setUpDealerPosition(Point dealerPos);
    /// A card in flight lands unseen.
    void hideCards();
    /// Deals card 0 or 1, with its sound.
    void moveCard(int cardIndex);

protected:
    void assignView() override;

private:
    static double getRotationByIndex(int placeIndex);

    std::array<MoveCardItem, CARDS_NUM> _moveCardItemList;
    Point _startPosShift;
};

} // namespace brelvan
