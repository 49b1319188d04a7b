/*
 * Buys the same chip package twice, with a restart of the client in between, and checks the exact
 * balance after each purchase. It runs once for each device.
 */
#include "journeys/DrivenClient.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

const std::string BALANCE = "screen.userPanel.balanceText";

class PurchaseJourney : public testing::TestWithParam<const char*> {};

// The device becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Devices, PurchaseJourney, testing::Values("android", "ios"),
                         [](const auto& device) { return device.param; });

TEST_P(PurchaseJourney, EachPurchaseRaisesTheBalanceOnce) {
    const SandboxProcess sandbox;
    const nlohmann::json device{{"device", GetParam()}};
    const auto buy = [](DrivenClient& client, const std::string& balance) {
        client.tap("screen.getChipsButton");
        client.waitForText("buyChipsPopup.tit3", "200 Trillion");
        client.tap("buyChipsPopup.buy3");
        client.waitForPopup("buyChipsPopup", false);
        client.waitForText(BALANCE, balance);
    };
    {
        DrivenClient client(sandbox, device);
        client.logIn();
        EXPECT_EQ(client.text(BALANCE), "$10,000,000");
        // 10,000,000 plus 200 trillion. The second purchase adds the same amount to this sum, not
        // to the starting balance.
        buy(client, "$200,000,010,000,000");
    }
    // The same package again: it sells only if the first was settled, and nothing of that is credited anew.
    DrivenClient restarted(sandbox, device);
    restarted.logIn();
    buy(restarted, "$400,000,010,000,000");
}

} // namespace
} // namespace brelvan
