/*
 * Checks the order of a signal's calls and what happens when subscriptions, listeners or the
 * signal itself change while it is being dispatched. Two listeners write into one shared string,
 * which shows who heard what and when.
 */
#include "platform/core/Subscriptions.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

struct Listener {
    // Takes only the word, so a signal with more arguments has the rest dropped for it.
    void hear(const std::string& word) { *heard += name + word + " "; }

    std::string name;
    std::string* heard;
    Subscriptions subscriptions;
};

class SignalTest : public testing::Test {
protected:
    Signal<std::string, int> signal;
    std::string heard;
    Listener a{"a", &heard};
    Listener b{"b", &heard};
};

TEST_F(SignalTest, CallsEachMethodOnceInTheOrderOfSubscription) {
    b.subscriptions.add(signal, &b, &Listener::hear);
    a.subscriptions.add(signal, &a, &Listener::hear);
    // Adding the same method again neither doubles the call nor moves b behind a.
    b.subscriptions.add(signal, &b, &Listener::hear);
    signal.dispatch("1", 0);

    b.subscriptions.remove(signal);
    signal.dispatch("2", 0);
    EXPECT_EQ(heard, "b1 a1 a2 ");
}

TEST_F(SignalTest, ChangesDuringAFiringCountFromTheNext) {
    Subscriptions meddler;
    meddler.add(signal, [&] {
        a.subscriptions.clear();
        b.subscriptions.add(signal, &b, &Listener::hear);
    });
    // Subscribed after the meddler, yet a still hears "1" although its subscription is cleared
    // before its turn. The newly added b hears only "2".
    a.subscriptions.add(signal, &a, &Listener::hear);

    signal.dispatch("1", 0);
    signal.dispatch("2", 0);
    EXPECT_EQ(heard, "a1 b2 ");
}

TEST_F(SignalTest, AListenerMayFreeALaterSubscriberAndTheSignalItself) {
    const std::size_t listenersBefore = SignalBase::liveListenerCount();
    auto doomedSignal = std::make_unique<Signal<std::string>>();
    std::unique_ptr<Listener> doomed(new Listener{"doomed", &heard});
    a.subscriptions.add(*doomedSignal, [&] {
        doomed.reset();
        doomedSignal.reset();
    });
    // Stands between the other two, so it is freed before its turn and has to be skipped, while b
    // is still called after the signal is gone.
    doomed->subscriptions.add(*doomedSignal, doomed.get(), &Listener::hear);
    b.subscriptions.add(*doomedSignal, &b, &Listener::hear);

    doomedSignal->dispatch("1");
    EXPECT_EQ(heard, "b1 ");
    EXPECT_EQ(SignalBase::liveListenerCount(), listenersBefore);
}

} // namespace
} // namespace brelvan
