/*
 * Slides an overlay in and out by its x position and reports the chosen card to the model as a
 * casino index. Showing connects the cards, the swipe and the hint; hiding undoes all of it, so
 * repeated openings do not pile up subscriptions. If the overlay is not found in the screen,
 * showDialog does nothing.
 */
#include "app/components/selectCasino.h"

#include "app/Main.h"
#include "app/constants/MainConstants.h"
#include "app/model/MainModel.h"

namespace brelvan {

namespace {

constexpr int CARD_COUNT = 3;
constexpr double SHOWN_X = 0;
constexpr double HIDDEN_X = -2000;

} // namespace

selectCasino::selectCasino(const std::shared_ptr<DisplayObject>& screenView, MainModel& model)
    : _overlay(evalPath<InteractiveObject>(screenView, "selectCasino")), _model(model) {}

void selectCasino::showDialog() {
    if (!_overlay)
        return;
    // The position is the only record of whether the overlay is shown, so both methods set it to
    // these exact constants.
    if (_overlay->x() == SHOWN_X)
        _hideDialog();
    else
        _showDialog();
}

void selectCasino::_showDialog() {
    _overlay->setX(SHOWN_X);
    _swipeTracker.watch(_overlay);
    _subscriptions.add(_swipeTracker.swipeSignal(), this, &selectCasino::_hideDialog);

    for (int number = 1; number <= CARD_COUNT; ++number) {
        // Cards count from 1 and casinos from 0: "casino02" stops at frame 2 and chooses index 1.
        // A card missing from the view is skipped.
        if (const auto card = evalPath<MovieClip>(_overlay, "casino0" + std::to_string(number))) {
            card->gotoAndStop(number);
            _subscriptions.add(card->clickSignal(), [this, number] { choose(number - 1); });
        }
    }

    _hint.setting = {.isDue = &MainConstants::showHintChangeCasino, .save = &Main::writeSettings};
    _hint.isHideOnClick = false;
    _hint.setViewObject(evalPath(_overlay, "hint"));
}

void selectCasino::_hideDialog() {
    _overlay->setX(HIDDEN_X);
    _swipeTracker.watch(nullptr);
    _hint.setViewObject(nullptr);
    _subscriptions.clear();
}

void selectCasino::choose(int casinoIndex) {
    _hideDialog();
    _model.setCurrentCasinoIndex(casinoIndex);
}

} // namespace brelvan
