#pragma once

#include "platform/core/Signal.h"

namespace brelvan {

class RadioButton;

/// The hub through which radio buttons learn that one of them was checked. It keeps no list of them.
class RadioButtonGroup {
public:
    Signal<RadioButton&>& radioButtonCheckedSignal() { return _radioButtonCheckedSignal; }
    void radioButtonChecked(RadioButton& radioButton) { _radioButtonCheckedSignal.dispatch(radioButton); }

private:
    Signal<RadioButton&> _radioButtonCheckedSignal;
};

} // namespace brelvan
