#pragma once

#include "app/components/game/table/cards/Card.h"

#include <span>

namespace brelvan {

/// A player's two hole cards. They are hidden until shown.
class PlayerCards : public UIComponent {
public:
    /// Whether the list holds two cards to show; a deal gives an empty one to whoever plays no part in it.
    static bool isPair(std::span<const std::string> cardList);

    void setAndShowCards(std::span<const std::string> cardList);
    /// Shows both cards in the normal look.
    void showCards();
    void hideCards() { setVisible(false); }
    /// Raises each card whose flag is "1" and dims the others, so no flags dim both.
    void selectCards(std::span<const std::string> selectList = {});
    /// Shows both backs.
    void showDeck();

protected:
    void assignView() override;

private:
    Card _card1;
    Card _card2;
};

} // namespace brelvan
