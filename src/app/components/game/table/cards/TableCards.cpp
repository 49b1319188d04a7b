/*
 * Reveals a stored list of card values one position at a time. showCards reveals one card itself
 * and restarts the timer, whose ticks go on until the values or the card views run out. The
 * position is kept between calls, so a longer list continues after the cards already out, until
 * hide puts it back to idle.
 */
#include "app/components/game/table/cards/TableCards.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace brelvan {

void TableCards::showCards(std::span<const std::string> cardValueList) {
    _cardValueList.assign(cardValueList.begin(), cardValueList.end());
    setDescription("");
    // With three cards out the position is 3, so a list of four reveals just the fourth.
    if (_lastCardShowedIndex == NOTHING_SHOWN)
        _lastCardShowedIndex = 0;
    showNextCard();
    _showTimer.restart();
}

void TableCards::selectCards(std::span<const std::string> selectList) {
    setDescription("");
    for (std::size_t i = 0; i < std::min(selectList.size(), _cardList.size()); ++i)
        _cardList[i]->select(toNumber(selectList[i]) == 1);
}

void TableCards::setDescription(std::string_view description) {
    const auto background = child("cardDescriptionBackground");
    const auto text = child<TextField>("cardDescriptionText");
    if (!background || !text)
        return;
    background->setVisible(!description.empty());
    text->setVisible(!description.empty());
    text->setText(description);
}

void TableCards::hide() {
    setDescription("");
    _lastCardShowedIndex = NOTHING_SHOWN;
    for (const auto& card : _cardList) {
        card->reset();
        card->setVisible(false);
    }
}

void TableCards::assignView() {
    SimpleComponent::assignView();
    // Views are probed as card1, card2 and so on; a gap in the numbers ends the board.
    while (const auto view = child("card" + std::to_string(_cardList.size() + 1)))
        bind(*_cardList.emplace_back(std::make_unique<Card>()), view);
    hide();
    subscriptions.add(_showTimer.tickSignal(), this, &TableCards::showTimer_tickSignalHandler);
}

void TableCards::unassignView() {
    _showTimer.stop();
    _cardList.clear();
    SimpleComponent::unassignView();
}

bool TableCards::showNextCard() {
    if (_lastCardShowedIndex == NOTHING_SHOWN)
        return false;
    const auto index = static_cast<std::size_t>(_lastCardShowedIndex);
    // An empty value leaves the position unchanged, so a later call tries it again.
    if (index >= std::min(_cardList.size(), _cardValueList.size()) || _cardValueList[index].empty())
        return false;
    _cardList[index]->setVisible(true);
    _cardList[index]->setCard(_cardValueList[index]);
    ++_lastCardShowedIndex;
    return true;
}

void TableCards::showTimer_tickSignalHandler() {
    // A list shorter than the board needs one extra tick, which finds nothing and stops the timer.
    if (!showNextCard() || _lastCardShowedIndex == std::ssize(_cardList))
        _showTimer.stop();
}

} // namespace brelvan
