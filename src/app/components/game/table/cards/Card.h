#pragma once

#include "framework/lite/component/UIComponent.h"

namespace brelvan {

/// One playing card, on a clip whose first frame is the back and whose other 52 are the faces. It lies where it was
/// bound, and may be dimmed there or raised above.
class Card : public UIComponent {
public:
    static constexpr int BACK_FRAME = 1;

    /// The frame of a code such as "Td": below 2 for an unknown rank, and -1 for the empty code.
    static int frameOf(std::string_view cardType);

    const std::string& cardType() const { return _cardType; }
    int cardFrame() const { return _cardFrame; }

    /// Shows that face in the normal look. A code without a face leaves the frame as it is.
    void setCard(const std::string& cardType);
    /// Shows the back in the normal look.
    void showDeck();
    /// Forgets the code and shows the back.
    void reset();

    /// Dims the card.
    void setAlpha();
    /// The normal look, or the raised one.
    void offAlpha(bool isMoveUp = false);
    /// At a showdown: raises a card of the winning hand, and dims any other.
    void select(bool isWinning);

protected:
    void assignView() override;

private:
    void showFrame(int frame);
    void setLook(double alpha, double lift);

    std::string _cardType;
    int _cardFrame = 0;
    double _initialY = 0;
};

} // namespace brelvan
