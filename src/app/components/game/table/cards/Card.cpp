/*
 * Turns a two-character card code into a frame of the card clip, and shows the card in one of
 * three looks: normal, dimmed or raised.
 */
#include "app/components/game/table/cards/Card.h"

namespace brelvan {

namespace {

/// A character's place in these is its value.
constexpr std::string_view RANKS = "0123456789TJQKA";
constexpr std::string_view SUITS = "cdhs";
constexpr int LOWEST_RANK = 2;
constexpr int FIRST_FACE_FRAME = Card::BACK_FRAME + 1;

constexpr double DIMMED_ALPHA = 0.5;
constexpr double RAISED_LIFT = 10;

// An absent character counts as 0, and so does an empty one: an unknown suit passes for `c`, while
// an unknown rank falls below LOWEST_RANK.
int valueIn(std::string_view alphabet, std::string_view character) {
    const std::size_t place = alphabet.find_first_of(character);
    return place == std::string_view::npos ? 0 : static_cast<int>(place);
}

} // namespace

int Card::frameOf(std::string_view cardType) {
    if (cardType.empty())
        return -1;
    const int rank = valueIn(RANKS, cardType.substr(0, 1));
    const int suit = valueIn(SUITS, cardType.substr(1, 1));
    // "Td" has rank 10 and suit 1, so its frame is 2 + 8 * 4 + 1 = 35; "2c" gives 2 and "As" gives
    // 53.
    return FIRST_FACE_FRAME + (rank - LOWEST_RANK) * static_cast<int>(SUITS.size()) + suit;
}

void Card::setCard(const std::string& cardType) {
    _cardType = cardType;
    _cardFrame = frameOf(cardType);
    offAlpha();
    if (_cardFrame >= FIRST_FACE_FRAME)
        showFrame(_cardFrame);
}

void Card::showDeck() {
    offAlpha();
    showFrame(BACK_FRAME);
}

void Card::reset() {
    _cardType.clear();
    _cardFrame = 0;
    showDeck();
}

void Card::setAlpha() {
    setLook(DIMMED_ALPHA, 0);
}

void Card::offAlpha(bool isMoveUp) {
    setLook(1, isMoveUp ? RAISED_LIFT : 0);
}

void Card::select(bool isWinning) {
    if (isWinning)
        offAlpha(true);
    else
        setAlpha();
}

void Card::assignView() {
    UIComponent::assignView();
    _initialY = displayObject()->y();
}

void Card::showFrame(int frame) {
    if (const auto clip = movieClip())
        clip->gotoAndStop(frame);
}

void Card::setLook(double alpha, double lift) {
    if (const auto& view = displayObject()) {
        view->setAlpha(alpha);
        // The lift is taken from the y at binding, so raising a raised card doesn't move it
        // further.
        view->setY(_initialY - lift);
    }
}

} // namespace brelvan
