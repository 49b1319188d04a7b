#pragma once

#include "framework/lite/component/button/Button.h"

namespace brelvan {

/// A button that a tap checks and unchecks; while checked it shows the states that end in "_checked". Listeners added
/// to `clickSignal` after binding see the new value.
class CheckBox : public Button {
public:
    bool checked() const { return _isChecked; }
    virtual void setChecked(bool isChecked);
    /// On every change, by a tap or by code, also while unbound.
    Signal<CheckBox&>& checkedChangeSignal() { return _checkedChangeSignal; }

protected:
    void assignView() override;
    std::string currentState() const override;
    virtual void clickSignalHandler() { setChecked(!_isChecked); }

private:
    bool _isChecked = false;
    Signal<CheckBox&> _checkedChangeSignal;
};

} // namespace brelvan
