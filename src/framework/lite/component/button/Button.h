#pragma once

#include "framework/lite/component/UIComponent.h"
#include "framework/lite/component/animation/StateAnimation.h"

namespace brelvan {

class ButtonSymbol;

/// A clip that takes taps and shows the states "up", "over", "down", "out" and "disabled", where it has them. It takes
/// them on its hit area child or, without one, as a whole. Everything may be set before it is bound.
class Button : public UIComponent {
public:
    /// Child paths, read at binding.
    std::string hitAreaName = "hitArea_mc";
    std::string textFieldName = "tf";

    void setEnabled(bool isEnabled) override;
    std::shared_ptr<ButtonSymbol> buttonSymbol() const;

    /// The caption. Without one, binding leaves the drawn caption.
    const std::optional<std::string>& text() const { return _text; }
    virtual void setText(std::optional<std::string> text);

    bool isHandCursor() const { return _isHandCursor; }
    virtual void setIsHandCursor(bool isHandCursor);

    /// These fire only while the button is enabled.
    Signal<Button&>& clickSignal() { return _clickSignal; }
    Signal<Button&>& overSignal() { return _overSignal; }
    Signal<Button&>& outSignal() { return _outSignal; }

protected:
    void assignView() override;
    void unassignView() override;

    /// The state that the clip should show now.
    virtual std::string currentState() const;
    /// Redraws by `currentState`.
    virtual void stateChange();
    bool hasState(std::string_view state) const { return _animation.hasState(state); }

private:
    void listenTo(InteractiveObject& hitArea);
    void applyHandCursor() const;
    void setOver(bool isOver);
    void setPressed(bool isPressed);
    void announce(Signal<Button&>& signal);

    StateAnimation _animation;
    std::shared_ptr<TextField> _caption;
    std::optional<std::string> _text;
    bool _isHandCursor = true;
    bool _isOver = false;
    bool _isPressed = false;
    Signal<Button&> _clickSignal;
    Signal<Button&> _overSignal;
    Signal<Button&> _outSignal;
};

} // namespace brelvan
