#pragma once

#include "framework/lite/component/button/CheckBox.h"
#include "framework/lite/component/button/RadioButtonGroup.h"

namespace brelvan {

/// A check box that a tap only checks. The others of its group are unchecked before its own signal fires.
class RadioButton : public CheckBox {
public:
    void setChecked(bool isChecked) override;

    RadioButtonGroup* radioButtonGroup() const { return _group; }
    /// Null leaves the group. Membership outlasts unbinding, so hold the group beside its buttons.
    void setRadioButtonGroup(RadioButtonGroup* group);

protected:
    void clickSignalHandler() override { setChecked(true); }

private:
    RadioButtonGroup* _group = nullptr;
    Subscriptions _membership;
};

} // namespace brelvan
