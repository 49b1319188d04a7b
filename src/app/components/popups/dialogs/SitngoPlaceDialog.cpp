/*
 * Writes the place, its suffix and the winnings into texts, and shows the frame and texts that
 * suit the state. setUp and setState are independent: the state is not derived from the place, so
 * the caller has to supply both.
 */
#include "app/components/popups/dialogs/SitngoPlaceDialog.h"

#include "framework/utils/FormatUtil.h"

#include <algorithm>
#include <cstdlib>

namespace brelvan {

namespace {

constexpr char PLACE_TEXT[] = "placeText";
constexpr char SUFFIX_TEXT[] = "suffixText";
constexpr char WON_TEXT[] = "wonText";

/// 1st, 2nd, 3rd, 4th, but 11th, 12th and 13th, and then 21st, 22nd, 101st, 111th.
const char* ordinalSuffix(int place) {
    // The last two digits decide the teens: 111 leaves 11 and gets "th", while 121 leaves 21, then
    // 1, and gets "st". abs keeps the remainder of a negative place usable.
    const int lastTwoDigits = std::abs(place % 100);
    if (lastTwoDigits >= 11 && lastTwoDigits <= 13)
        return "th";
    switch (lastTwoDigits % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

} // namespace

void SitngoPlaceDialog::setUp(int place, std::string_view wonChips) const {
    setChildText(PLACE_TEXT, std::to_string(place));
    setChildText(SUFFIX_TEXT, ordinalSuffix(place));
    setChildText(WON_TEXT, "You won " + FormatUtil::formatChips(wonChips) + " chips");
}

void SitngoPlaceDialog::setState(int state) {
    // Values outside the frames move to the nearest one: 0 becomes LOW_PLACE and 7 becomes
    // FIRST_PLACE.
    state = std::clamp(state, LOW_PLACE, FIRST_PLACE);
    if (std::exchange(_state, state) != state)
        refreshState();
}

void SitngoPlaceDialog::assignView() {
    Message::assignView();
    refreshState();
}

void SitngoPlaceDialog::refreshState() const {
    if (const auto clip = movieClip())
        clip->gotoAndStop(_state);
    // First place shows no number, and only a prize place shows the suffix.
    setChildVisible(PLACE_TEXT, _state != FIRST_PLACE);
    setChildVisible(SUFFIX_TEXT, _state == PRIZE_PLACE);
    setChildVisible(WON_TEXT, _state != LOW_PLACE);
}

} // namespace brelvan
