#pragma once

#include "framework/lite/component/button/CheckBox.h"

#include <array>

namespace brelvan {

class ProtocolModel;

/// Lets the player choose one action while another is to act. The choice answers every decision that it fits, until it
/// is tapped again or reset.
class BidNextPanel : public SimpleComponent {
public:
    ProtocolModel* protocolModel = nullptr;

    bool isCheck() const { return isChosen(CHECK); }
    bool isCheckFold() const { return isChosen(CHECK_FOLD); }
    bool isFold() const { return isChosen(FOLD); }
    bool isCallAny() const { return isChosen(CALL_ANY); }

    void reset();
    /// Sends the chosen action if it answers that BidButtonsState, and says whether it did.
    bool process(int bidButtonsState) const;

protected:
    void assignView() override;

private:
    enum Action { CHECK, CHECK_FOLD, FOLD, CALL_ANY, ACTION_COUNT };

    /// The button takes the taps; the box only shows the choice.
    struct Choice {
        Button button;
        CheckBox checkBox;
    };

    bool isChosen(Action action) const { return viewObject() && _choices[action].checkBox.checked(); }
    void bindChoice(Action action, const std::string& name);
    void selectButton(const Button& button);

    std::array<Choice, ACTION_COUNT> _choices;
};

} // namespace brelvan
