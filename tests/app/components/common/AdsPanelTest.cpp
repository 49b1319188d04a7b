/*
 * Checks a panel that shows one slide at a time and moves on by buttons or by a timer. The fixture
 * gives it a small clip with two buttons and three slides, and the tests advance a simulated
 * clock, so the moment of a change can be checked to a single unit of time.
 */
#include "app/components/common/AdsPanel.h"

#include "app/constants/MainConstants.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

class AdsPanelTest : public testing::Test {
protected:
    AdsPanelTest() {
        panel.setViewObject(runtime.showClip(R"(
            <clip>
              <group name="prevSlideButton"><rect width="50" height="50"/></group>
              <group name="nextSlideButton" x="100"><rect width="50" height="50"/></group>
              <group name="slideContainer" y="100">
                <group name="slide0"/>
                <group name="slide1"><text name="specialOfferText" multiline="true" width="200" height="60"/></group>
                <group name="slide2"/>
              </group>
            </clip>)"));
    }

    // Names are joined without a separator, so two slides visible at once would give
    // "slide0slide1" and fail the comparison with a single name.
    std::string shownSlides() const {
        std::string names;
        for (const auto& slide : panel.child<DisplayContainer>("slideContainer")->children())
            names += slide->visible() ? slide->name() : "";
        return names;
    }

    TestRuntime runtime;
    AdsPanel panel;
};

TEST_F(AdsPanelTest, ButtonsWrapAroundAndPostponeTheNextChange) {
    EXPECT_EQ(shownSlides(), "slide0");
    runtime.advance(3000);
    runtime.tap(*panel.child("prevSlideButton"));
    EXPECT_EQ(shownSlides(), "slide2");
    runtime.tap(*panel.child("nextSlideButton"));
    // The taps came at 3000, yet the change takes a further 3299 + 1 = 3300, so a tap restarts the
    // wait instead of letting the old one run out.
    runtime.advance(3299);
    EXPECT_EQ(shownSlides(), "slide0");
    runtime.advance(1);
    EXPECT_EQ(shownSlides(), "slide1");
}

TEST_F(AdsPanelTest, EachShowingOfAnOfferSlidePresentsTheNextOffer) {
    const auto& offers = MainConstants::ADS_TEXT_LIST;
    // The loop makes one pass more than there are offers, so the last pass expects offers[size %
    // size], the first offer again.
    for (std::size_t showing = 0; showing <= offers.size(); ++showing) {
        // Three intervals take the panel once round its three slides, so the offer slide is shown
        // exactly once in each pass.
        runtime.advance(3 * panel.changeSlideInterval);
        EXPECT_EQ(panel.child<TextField>("slideContainer.slide1.specialOfferText")->text(),
                  offers[showing % offers.size()]);
    }
}

TEST_F(AdsPanelTest, AClipWithoutSlidesLeavesNothingRunning) {
    // The panel already runs its timer on the fixture's clip, so changing to an empty clip also
    // has to end that timer.
    panel.setViewObject(runtime.showClip("<clip/>"));
    runtime.advance(100);
    EXPECT_FALSE(runtime.runtime().nextWake());
}

} // namespace
} // namespace brelvan
