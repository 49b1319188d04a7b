#include "app/helpers/PopupHelper.h"
#include "app/support/AppFixture.h"
#include "platform/core/Strings.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char TOO_LOW[] = "Your credits are too low!";

class CashierDialogTest : public testing::Test {
protected:
    CashierDialogTest() {
        app.joinTable();
        app.takeRequests();
    }

    /// For seat 2; with a fee, at a sit-and-go.
    static void open(const std::string& min, const std::string& max, const std::string& credit,
                     const std::string& fee = "") {
        auto table = std::make_shared<JoinedTableVO>(AppFixture::table());
        table->min_buy = min;
        table->max_buy = max;
        table->kind_of_table = fee.empty() ? TableKind::HOLDEM : TableKind::SITNGO;
        table->sitngo_fee = fee;
        table->sitngo_blind_time = "10";
        PopupHelper::cashierDialogShow(table, credit, 2);
    }

    static std::string text(const std::string& name) { return AppFixture::text("cashierDialog." + name); }
    void tap(const std::string& name) { app.tap("cashierDialog." + name); }

    AppFixture app;
};

TEST_F(CashierDialogTest, AFreeSeatOffersTheLargestBuyInAndOnlyOkSendsIt) {
    for (const char* button : {"closeButton", "cancelButton", "okButton"}) {
        EXPECT_THAT(app.takeRequests(), IsEmpty());
        app.tap("screen.pokerTable.seat3.freeButton");
        EXPECT_EQ(text("userBalanceText"), "$10,000,000");
        EXPECT_EQ(text("minBuyText") + " to " + text("maxBuyText"), "$4,000 to $40,000");
        EXPECT_EQ(text("buyinSlider.valueText"), "$40,000");
        tap(button);
        EXPECT_THAT(app.popups(), IsEmpty());
    }
    EXPECT_THAT(app.takeRequests(), ElementsAre("4||5||3||40000||0||"));
}

TEST_F(CashierDialogTest, StaysOpenUntilTheAmountIsAffordable) {
    open("1000", "50000", "20000");
    tap("buyinSlider.minusButton");
    EXPECT_EQ(text("buyinSlider.valueText"), "$45,000");
    tap("okButton");
    EXPECT_EQ(text("reasText"), TOO_LOW);

    app.drag(app.find("cashierDialog.buyinSlider.drag"), {-200, 0});
    EXPECT_EQ(text("buyinSlider.valueText"), "$15,000");
    tap("okButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("4||5||2||15000||0||"));
    EXPECT_THAT(app.popups(), IsEmpty());
}

TEST_F(CashierDialogTest, SendsOrRefuses) {
    struct Case {
        std::string min, max, credit, fee, sent, refusal;
    };
    const Case cases[] = {
        {"1000", "50000", "", "", "", TOO_LOW},
        {"1000", "50000", "50000", "", "50000", ""},
        {"1000", "50000", "plenty", "", "", TOO_LOW},
        {"250", "2550", "9000", "", "2550", ""},
        {"9000", "2000", "90000", "", "", "Value under minimum"},
        {"1000", "NaN", "90000", "", "", "Value under minimum"},
        {"1e21", "2e22", "1e23", "", "20000000000000000000000", ""},
        {"10000", "10000", "400", "500", "", TOO_LOW},
        {"10000", "10000", "600", "500", "500", ""},
        {"100", "100", "600", "500", "100", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min + " to " + c.max + " with " + c.credit);
        open(c.min, c.max, c.credit, c.fee);
        tap("okButton");
        EXPECT_EQ(join(app.takeRequests(), " "), c.sent.empty() ? "" : "4||5||2||" + c.sent + "||0||");
        EXPECT_EQ(text("reasText"), c.refusal);
        EXPECT_EQ(app.popups().empty(), c.refusal.empty());
    }
}

TEST_F(CashierDialogTest, ChangesBetweenItsTwoModesAndIgnoresAMissingTable) {
    open("10000", "10000", "600", "500");
    PopupHelper::cashierDialogShow(nullptr, "1", 4);
    EXPECT_EQ(app.frame("cashierDialog"), 2);
    EXPECT_FALSE(app.isShown("cashierDialog.buyinSlider"));
    EXPECT_EQ(text("buyinLabelText"), "$10,000");
    EXPECT_EQ(text("feeText"), "$500");
    EXPECT_EQ(text("blindIncText"), "10 minutes");
    EXPECT_EQ(text("userBalanceText"), "$600");

    open("1000", "50000", "600");
    EXPECT_EQ(app.frame("cashierDialog"), 1);
    EXPECT_TRUE(app.isShown("cashierDialog.buyinSlider"));
    EXPECT_FALSE(app.isShown("cashierDialog.feeText"));
    EXPECT_EQ(text("buyinLabelText") + text("blindIncText"), "");
}

} // namespace
} // namespace brelvan
