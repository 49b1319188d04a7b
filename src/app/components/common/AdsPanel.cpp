/*
 * Runs the slideshow over the slides found in the view at binding. The timer and both buttons lead
 * to one function, which picks the slide, hides the others and restarts the timer. Unbinding stops
 * the timer and forgets the slides.
 */
#include "app/components/common/AdsPanel.h"

#include "app/constants/MainConstants.h"
#include "app/helpers/JSCallHelper.h"
#include "app/helpers/PopupHelper.h"

namespace brelvan {

void AdsPanel::assignView() {
    UIComponent::assignView();
    bind(_prevSlideButton, "prevSlideButton");
    bind(_nextSlideButton, "nextSlideButton");
    collectSlides();

    // The delay has to be set before the first slide is shown, since that already starts the
    // timer.
    _changeSlideTimer.setDelay(changeSlideInterval);
    showSlide(0);

    subscriptions.add(_prevSlideButton.clickSignal(), this, &AdsPanel::showPrevSlide);
    subscriptions.add(_nextSlideButton.clickSignal(), this, &AdsPanel::showNextSlide);
    subscriptions.add(_changeSlideTimer.tickSignal(), this, &AdsPanel::showNextSlide);
}

void AdsPanel::unassignView() {
    _changeSlideTimer.stop();
    // Slides are searched from the list's size onwards, so after three leftovers the next binding
    // would begin at slide3.
    _slideList.clear();
    UIComponent::unassignView();
}

void AdsPanel::collectSlides() {
    // The buttons of the previous binding are freed only now: a tap on one of them may have caused the unbinding.
    _slideButtonsList.clear();
    while (const auto slide = child("slideContainer.slide" + std::to_string(_slideList.size()))) {
        bindSlideButton(slide, "buyNowButton", PopupHelper::buyChipsPopupShow);
        bindSlideButton(slide, "inviteFriendsButton", JSCallHelper::inviteFriends);
        _slideList.push_back(slide);
    }
}

void AdsPanel::bindSlideButton(const std::shared_ptr<DisplayObject>& slide, std::string_view name, void (*action)()) {
    if (const auto view = evalPath(slide, name))
        subscriptions.add(bind(_slideButtonsList.emplace_back(), view).clickSignal(), action);
}

void AdsPanel::showSlide(int index) {
    if (_slideList.empty())
        return;

    const int slideCount = static_cast<int>(_slideList.size());
    // Adding the count keeps a step back from the first slide in range: with 3 slides, -1 gives 2
    // and 3 gives 0.
    _currentSlideIndex = (index + slideCount) % slideCount;
    const auto& shownSlide = _slideList[_currentSlideIndex];
    for (const auto& slide : _slideList)
        slide->setVisible(slide == shownSlide);

    if (const auto offerText = evalPath<TextField>(shownSlide, "specialOfferText")) {
        offerText->setText(MainConstants::ADS_TEXT_LIST[_specialOfferShowCount]);
        _specialOfferShowCount = (_specialOfferShowCount + 1) % MainConstants::ADS_TEXT_LIST.size();
    }
    // A slide reached by button also gets its full interval.
    _changeSlideTimer.restart();
}

} // namespace brelvan
