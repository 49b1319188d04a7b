#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The names of the signals that have fired.
class Answers {
public:
    template <typename... Payload>
    void watch(Signal<Payload...>& signal, const char* name) {
        // Captures this, so the object has to stay where it is while it watches. Tests declare it
        // after the runtime, so it stops listening before the signals are destroyed.
        _subscriptions.add(signal, [this, name] { _names.emplace_back(name); });
    }

    /// Also checks that nothing was answered from inside a call.
    std::vector<std::string> await(TestRuntime& runtime) {
        EXPECT_THAT(_names, testing::IsEmpty());
        runtime.settle();
        return std::exchange(_names, {});
    }

private:
    std::vector<std::string> _names;
    Subscriptions _subscriptions;
};

TEST(StandInSocialLogin, AnswersEveryAttemptAndHoldsASessionUntilTheLogout) {
    TestRuntime runtime;
    auto& login = runtime.socialLogin;
    Answers answers;
    answers.watch(login.loggedInSignal, "in");
    answers.watch(login.cancelledSignal, "cancelled");

    login.faults.loginCancelled = true;
    login.authenticate({});
    EXPECT_THAT(answers.await(runtime), ElementsAre("cancelled"));
    EXPECT_FALSE(login.current());

    // Faults stay in force until they are replaced, so they are cleared before the attempts that
    // should succeed.
    login.faults = {};
    login.authenticate({});
    login.authenticate({});
    // Both attempts were made before anything settled, and each one still gets its own answer.
    EXPECT_THAT(answers.await(runtime), ElementsAre("in", "in"));
    EXPECT_EQ(login.current().value().accessToken, "test-token");

    login.logOut();
    EXPECT_FALSE(login.isAuthenticated());
    EXPECT_EQ(login.accessToken(), "");
}

TEST(StandInProductStore, KeepsAPaidTransactionOverARestartUntilItIsFinished) {
    FakeStorage::Files files;
    {
        TestRuntime runtime;
        Answers answers;
        answers.watch(runtime.productStore.purchasedSignal, "paid");
        answers.watch(runtime.productStore.purchaseFailedSignal, "failed");
        for (const char* product : {"chips.3", "chips.10", "chips.3"})
            runtime.productStore.purchase(product);
        EXPECT_THAT(answers.await(runtime), ElementsAre("paid", "failed", "paid"));
        // Copied while the first runtime still exists; the files are all that the next one
        // receives.
        files = runtime.storage.files;
    }
    {
        TestRuntime runtime({.files = files});
        const auto pending = runtime.productStore.pendingTransactions();
        ASSERT_EQ(pending.size(), 2);
        // The same product was bought twice, so only the identifier tells which of the two
        // transactions to finish.
        EXPECT_NE(pending[0].identifier, pending[1].identifier);
        EXPECT_THAT(pending[0].receipt, HasSubstr("chips.3"));
        runtime.productStore.finish(pending[0].identifier);
        runtime.settle();
        files = runtime.storage.files;
    }
    // The finish has to be stored as well: a third start finds one transaction left of two.
    EXPECT_EQ(TestRuntime({.files = files}).productStore.pendingTransactions().size(), 1);
}

TEST(StandInBilling, AProductStaysOwnedOverARestartAndAFailedConsume) {
    FakeStorage::Files files;
    {
        TestRuntime runtime;
        runtime.inAppBilling.initialize("key");
        runtime.inAppBilling.purchase("chips.2");
        runtime.settle();
        files = runtime.storage.files;
    }
    TestRuntime runtime({.files = files});
    auto& billing = runtime.inAppBilling;
    Answers answers;
    answers.watch(billing.alreadyOwnedSignal, "owned");
    answers.watch(billing.consumedSignal, "consumed");
    answers.watch(billing.consumeFailedSignal, "kept");

    billing.faults.consumeFails = true;
    billing.initialize("key");
    billing.consume("chips.2");
    billing.purchase("chips.2");
    // The failed consume leaves the product owned, which is why buying it again is answered with
    // "owned" instead of a new purchase.
    EXPECT_THAT(answers.await(runtime), ElementsAre("kept", "owned"));
    // Owning a product is not enough to know its details here; they appear after the restore
    // below.
    EXPECT_FALSE(billing.purchaseDetails("chips.2"));

    billing.faults = {};
    billing.restore({"chips.2"});
    runtime.settle();
    EXPECT_EQ(billing.productDetails("chips.2").value().price, "$9");
    EXPECT_THAT(billing.purchaseDetails("chips.2").value().json, HasSubstr("chips.2"));

    billing.consume("chips.2");
    billing.consume("chips.2");
    // The first consume uses up the only purchase, so the second finds none and fails although no
    // fault is set.
    EXPECT_THAT(answers.await(runtime), ElementsAre("consumed", "kept"));
    EXPECT_FALSE(billing.purchaseDetails("chips.2"));
}

} // namespace
} // namespace brelvan
