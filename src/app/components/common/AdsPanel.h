#pragma once

#include "framework/lite/component/button/Button.h"
#include "platform/core/Timer.h"

#include <list>

namespace brelvan {

/// A slideshow of promotions, turned by a timer and by two buttons, also while it is hidden. Each showing of a slide
/// with a "specialOfferText" presents the next offer.
class AdsPanel : public UIComponent {
public:
    /// Read at binding.
    Milliseconds changeSlideInterval = 3300;

protected:
    void assignView() override;
    void unassignView() override;

private:
    void collectSlides();
    void bindSlideButton(const std::shared_ptr<DisplayObject>& slide, std::string_view name, void (*action)());
    void showSlide(int index);
    void showNextSlide() { showSlide(_currentSlideIndex + 1); }
    void showPrevSlide() { showSlide(_currentSlideIndex - 1); }

    Button _prevSlideButton;
    Button _nextSlideButton;
    std::vector<std::shared_ptr<DisplayObject>> _slideList;
    std::list<Button> _slideButtonsList;
    Timer _changeSlideTimer;
    int _currentSlideIndex = 0;
    std::size_t _specialOfferShowCount = 0;
};

} // namespace brelvan
