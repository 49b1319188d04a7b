/*
 * Keeps a group exclusive by announcing each new check through the group, whose signal makes the
 * other members uncheck themselves.
 */
#include "framework/lite/component/button/RadioButton.h"

namespace brelvan {

void RadioButton::setChecked(bool isChecked) {
    if (isChecked && !checked() && _group)
        _group->radioButtonChecked(*this);
    CheckBox::setChecked(isChecked);
}

void RadioButton::setRadioButtonGroup(RadioButtonGroup* group) {
    if (_group == group)
        return;
    _membership.clear();
    _group = group;
    if (!group)
        return;

    // A button that joins while checked wins: a member checked earlier is unchecked.
    if (checked())
        group->radioButtonChecked(*this);
    _membership.add(group->radioButtonCheckedSignal(), [this](const RadioButton& chosen) {
        if (&chosen != this)
            setChecked(false);
    });
}

} // namespace brelvan
