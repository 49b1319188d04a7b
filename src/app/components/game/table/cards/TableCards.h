#pragma once

#include "app/components/game/table/cards/Card.h"
#include "platform/core/Timer.h"

#include <span>

namespace brelvan {

/// The board: the community cards, revealed one after another, and the description of the winning hand.
class TableCards : public SimpleComponent {
public:
    static constexpr Milliseconds SHOW_CARD_INTERVAL = 400;

    /// Takes the whole board so far. The first card not yet revealed shows at once, and the others follow in turn.
    void showCards(std::span<const std::string> cardValueList);
    /// Raises each card whose flag reads as 1 and dims the others; cards beyond the flags stay as they are.
    void selectCards(std::span<const std::string> selectList);
    /// The empty text hides the description.
    void setDescription(std::string_view description);
    /// Clears the board, also in the middle of a reveal.
    void hide();

protected:
    void assignView() override;
    void unassignView() override;

private:
    static constexpr int NOTHING_SHOWN = -1;

    /// False when there was none to reveal.
    bool showNextCard();
    void showTimer_tickSignalHandler();

    std::vector<std::unique_ptr<Card>> _cardList;
    std::vector<std::string> _cardValueList;
    /// The next position to reveal.
    int _lastCardShowedIndex = NOTHING_SHOWN;
    Timer _showTimer{SHOW_CARD_INTERVAL};
};

} // namespace brelvan
