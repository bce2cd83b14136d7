/*
 * Checks how a signal and its subscriptions share the life of a listener, which hears raises until
 * its subscription is destroyed or cancelled, or the signal is cleared. Listeners write to
 * captured locals, and each test reads those to see who was called. A subscription may be moved,
 * and may be cancelled after its signal has gone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "profile/Signal.hpp"

namespace {

using profile::Signal;
using profile::Subscription;

TEST(SignalTest, ListenersHearUntilTheirSubscriptionEnds) {
    Signal<int> signal;
    std::vector<int> heard;
    // The optional lets reset() end this one by destruction, while the second ends by Cancel.
    std::optional<Subscription> first = signal.Subscribe([&](int v) { heard.push_back(v); });
    Subscription second = signal.Subscribe([&](int v) { heard.push_back(v * 10); });
    signal.Raise(1);
    first.reset();
    signal.Raise(2);
    second.Cancel();
    signal.Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(signal.listenerCount(), 0U);
}

TEST(SignalTest, AListenerDroppedDuringADeliveryIsNotCalledAfterwards) {
    Signal<> signal;
    int laterCalls = 0;
    Subscription later;
    // Subscribed first, so it runs before the listener it cancels.
    Subscription dropper = signal.Subscribe([&] { later.Cancel(); });
    later = signal.Subscribe([&] { ++laterCalls; });
    signal.Raise();
    EXPECT_EQ(laterCalls, 0);
}

TEST(SignalTest, AMovedSubscriptionKeepsListening) {
    Signal<> signal;
    int calls = 0;
    Subscription moved;
    {
        Subscription original = signal.Subscribe([&] { ++calls; });
        moved = std::move(original);
    }
    signal.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(SignalTest, SubscriptionsMayOutliveTheirSignalOrAClear) {
    int calls = 0;
    Subscription stale;
    {
        Signal<> signal;
        stale = signal.Subscribe([&] { ++calls; });
        signal.Clear();
        Subscription fresh = signal.Subscribe([&] { ++calls; });
        stale.Cancel();  // must not remove the newer listener
        signal.Raise();
        EXPECT_EQ(calls, 1);
        stale = signal.Subscribe([&] {});
    }
    stale.Cancel();
}

}  // namespace
