#include "app/components/popups/dialogs/SitngoPlaceDialog.h"
#include "app/helpers/PopupHelper.h"
#include "app/support/AppFixture.h"
#include "framework/lite/managers/PopupManager.h"
#include "platform/core/Strings.h"
#include "support/RecordingPainter.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MessageReloadPopup, EndsTheApplicationOnlyWhileItsLastMessageAsksForThat) {
    AppFixture app;
    const std::function<void()> dismissals[] = {[&] { app.tap("messagePopup.okButton"); },
                                                [&] { app.tap("messagePopup.closeButton"); }, PopupHelper::hideAll};
    for (const auto& dismiss : dismissals) {
        PopupHelper::messagePopupShow("Closing down", true);
        PopupHelper::messagePopupShow("<b>Hello</b>");
        EXPECT_EQ(app.text("messagePopup.messageText"), "<b>Hello</b>");
        dismiss();
        EXPECT_FALSE(app.system.hasExited);

        PopupHelper::messagePopupShow("Closing down", true);
        dismiss();
        EXPECT_TRUE(std::exchange(app.system.hasExited, false));
    }
}

TEST(SitngoPlaceDialog, ShowsWhatSuitsThePlaceAndThePrize) {
    AppFixture app;
    app.signIn();
    const std::tuple<const char*, int, const char*> cases[] = {
        {"57||1||9000||", 3, "You won $9,000 chips"},
        {"57||2||2500||", 2, "2 nd You won $2,500 chips"},
        {"57||3||0||", 1, "3"},
        {"57||3||1||", 2, "3 rd You won $1 chips"},
        {"57||21||10000000000000000||", 2, "21 st You won $10,000,000,000,000,000 chips"},
        {"57||last||||", 1, "0"},
    };
    for (const auto& [message, frame, texts] : cases) {
        app.receive(message);
        std::vector<std::string> shown;
        for (const std::string name : {"placeText", "suffixText", "wonText"}) {
            if (app.isShown("sitngoPlaceDialog." + name))
                shown.push_back(app.text("sitngoPlaceDialog." + name));
        }
        EXPECT_EQ(app.frame("sitngoPlaceDialog"), frame) << message;
        EXPECT_EQ(join(shown, " "), texts);
    }

    auto& dialog = *app.managers().popupManager()->getPopup<SitngoPlaceDialog>("sitngoPlaceDialog");
    for (const auto& [given, held] : {std::pair(7, 3), {0, 1}}) {
        dialog.setState(given);
        EXPECT_EQ(dialog.state(), held);
    }
}

TEST(SitngoPlaceDialog, NamesEveryPlaceWithItsOrdinal) {
    AppFixture app;
    for (const auto& [place, ordinal] : {std::pair(11, "11th"),
                                         {12, "12th"},
                                         {13, "13th"},
                                         {21, "21st"},
                                         {22, "22nd"},
                                         {23, "23rd"},
                                         {100, "100th"},
                                         {101, "101st"},
                                         {111, "111th"},
                                         {112, "112th"},
                                         {1002, "1002nd"},
                                         {-1, "-1st"}}) {
        PopupHelper::sitngoPlaceDialogShow(place, "1");
        EXPECT_EQ(app.text("sitngoPlaceDialog.placeText") + app.text("sitngoPlaceDialog.suffixText"), ordinal);
    }
}

TEST(SitngoPlaceDialog, APlaceOfAnyLengthLeavesItsSuffixClearInsideTheMedal) {
    // The dark disc of the medal, in the dialog's own units, that the place and its suffix are written on.
    constexpr double MEDAL_LEFT = -44;
    constexpr double MEDAL_RIGHT = 44;
    AppFixture app;
    for (const int place : {2, 12, 100, 1000}) {
        PopupHelper::sitngoPlaceDialogShow(place, "2500");
        const DisplayObject& dialog = app.find("sitngoPlaceDialog");
        const RecordingPainter painted(app.stage());
        // Where the text of that field was drawn, from left to right in the dialog's units.
        const auto extentOf = [&](const std::string& field) {
            const Rect box = app.find("sitngoPlaceDialog." + field).globalBounds();
            for (const RecordingPainter::Text& text : painted.texts) {
                if (!box.contains(text.baseline))
                    continue;
                EXPECT_GE(text.font.size, 13) << place;
                // The test's shaper makes every character half as wide as the font's size.
                const double width = static_cast<double>(text.text.size()) * text.font.size / 2;
                return std::pair(dialog.globalToLocal(text.baseline).x,
                                 dialog.globalToLocal(text.baseline + Point{width, 0}).x);
            }
            throw std::logic_error("Nothing drawn in " + field);
        };
        const auto [placeLeft, placeRight] = extentOf("placeText");
        const auto [suffixLeft, suffixRight] = extentOf("suffixText");
        EXPECT_LT(placeRight, suffixLeft) << place;
        EXPECT_GT(placeLeft, MEDAL_LEFT) << place;
        EXPECT_LT(suffixRight, MEDAL_RIGHT) << place;
    }
}

TEST(PaymentSuccessfulPopup, ShowsTheOutcomeOfTheLastPayment) {
    AppFixture app;
    for (const bool isSuccessfull : {false, true, false}) {
        PopupHelper::paymentSuccessfulPopupShow(isSuccessfull);
        EXPECT_EQ(app.frame("paymentSuccessfulPopup"), isSuccessfull ? 1 : 2);
        app.tap("paymentSuccessfulPopup.okButton");
    }
}

TEST(HourLotteryPopup, NamesTheWinnerAndClosesFromInsideItsPanel) {
    AppFixture app;
    PopupHelper::hourLotteryPopupShow("<i>Tess", "1234567");
    EXPECT_EQ(app.text("hourLotteryPopup.lotteryPanel.userNameText"), "<i>Tess");
    EXPECT_EQ(app.text("hourLotteryPopup.lotteryPanel.valueText"), "$1,234,567");
    app.tap("hourLotteryPopup.lotteryPanel.okButton");
    EXPECT_THAT(app.popups(), IsEmpty());
}

TEST(PleaseWaitPopup, ComesToRestInFullViewAndFadesOut) {
    AppFixture app;
    app.managers().popupManager()->show("pleaseWaitPopup");
    app.advance(2000);
    EXPECT_THAT(app.popups(), ElementsAre("pleaseWaitPopup"));
    EXPECT_EQ(app.find("pleaseWaitPopup.mc").alpha(), 1);
    app.tap("pleaseWaitPopup.mc.okButton");
    app.advance(2000);
    EXPECT_THAT(app.popups(), IsEmpty());
}

} // namespace
} // namespace brelvan
