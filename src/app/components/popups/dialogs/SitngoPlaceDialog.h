#pragma once

#include "framework/lite/component/popup/Message.h"

namespace brelvan {

/// Tells the player the place reached in a sit-and-go, and the chips won.
class SitngoPlaceDialog : public Message {
public:
    /// The states, which are the clip's frames.
    static constexpr int LOW_PLACE = 1;
    static constexpr int PRIZE_PLACE = 2;
    static constexpr int FIRST_PLACE = 3;

    /// Writes the texts; the state decides which of them show.
    void setUp(int place, std::string_view wonChips) const;

    int state() const { return _state; }
    /// Clamps the state.
    void setState(int state);

protected:
    void assignView() override;

private:
    void refreshState() const;

    int _state = LOW_PLACE;
};

} // namespace brelvan
