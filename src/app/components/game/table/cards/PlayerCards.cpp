/*
 * Shows two cards as one unit. Text lists from callers go through one lookup that yields an empty
 * string for a missing position, so a short list never reads out of bounds. Faces, backs and
 * selection go to the two cards, while visibility is switched on the whole pair, which starts
 * hidden at binding.
 */
#include "app/components/game/table/cards/PlayerCards.h"

#include "framework/lite/utils/log/Logger.h"

namespace brelvan {

namespace {

std::string itemOrEmpty(std::span<const std::string> list, std::size_t index) {
    return index < list.size() ? list[index] : std::string();
}

} // namespace

bool PlayerCards::isPair(std::span<const std::string> cardList) {
    return cardList.size() >= 2 && !cardList[0].empty() && !cardList[1].empty();
}

void PlayerCards::setAndShowCards(std::span<const std::string> cardList) {
    _card1.setCard(itemOrEmpty(cardList, 0));
    _card2.setCard(itemOrEmpty(cardList, 1));
    showCards();
}

void PlayerCards::showCards() {
    _card1.offAlpha();
    _card2.offAlpha();
    setVisible(true);
}

void PlayerCards::selectCards(std::span<const std::string> selectList) {
    const std::string first = itemOrEmpty(selectList, 0);
    const std::string second = itemOrEmpty(selectList, 1);
    if (!selectList.empty())
        Logger::log(Logger::FLOW, "[PlayerCards] select:", first, second);
    // The flag must match exactly: {"1"} raises the first card and dims the second, whose missing
    // flag reads as empty.
    _card1.select(first == "1");
    _card2.select(second == "1");
}

void PlayerCards::showDeck() {
    _card1.showDeck();
    _card2.showDeck();
    showCards();
}

void PlayerCards::assignView() {
    UIComponent::assignView();
    bind(_card1, "card1");
    bind(_card2, "card2");
    hideCards();
}

} // namespace brelvan
