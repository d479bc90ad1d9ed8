/*
 * Checks the life of signal connections: handlers run in the order they subscribed, and stop when
 * their Connection or Subscriber lets go. Most of the cases change the signal from inside a
 * handler, where the walk over the handlers is still going on.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace numbleap {
namespace {

TEST(Signal, CallsHandlersInSubscriptionOrderWithArguments) {
    Signal<int, std::string> signal;
    std::vector<std::string> calls;
    Connection first =
        signal.connect([&](int n, std::string s) { calls.push_back("a" + s + std::to_string(n)); });
    Connection second =
        signal.connect([&](int n, std::string s) { calls.push_back("b" + s + std::to_string(n)); });
    signal.emit(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"ax1", "bx1"}));
}

// Of the three emits only the one inside the scope finds a handler, so the count stays 1.
TEST(Signal, ConnectionEndsWhenDestroyedOrReset) {
    Signal<> signal;
    int count = 0;
    {
        Connection scoped = signal.connect([&] { ++count; });
        signal.emit();
    }
    signal.emit();
    Connection kept = signal.connect([&] { ++count; });
    kept.reset();
    signal.emit();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(signal.size(), 0u);
}

TEST(Signal, HandlerRemovedDuringEmitIsNotCalledAgain) {
    Signal<> signal;
    std::vector<int> calls;
    // Declared before the first handler, which captures it by reference and resets it in the
    // middle of an emit.
    Connection second;
    Connection first = signal.connect([&] {
        calls.push_back(1);
        second.reset();
    });
    second = signal.connect([&] { calls.push_back(2); });
    signal.emit();
    signal.emit();
    // Had the removal waited for the end of the walk, the first emit would have added a 2.
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}

TEST(Signal, HandlerAddedDuringEmitWaitsForTheNextEmit) {
    Signal<> signal;
    std::vector<int> calls;
    std::optional<Connection> late;
    Connection first = signal.connect([&] {
        calls.push_back(1);
        // Subscribes once only. The first emit gives 1, the second 1 and 2; without this test each
        // emit would add another handler.
        if (!late) {
            late = signal.connect([&] { calls.push_back(2); });
        }
    });
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

TEST(Signal, NestedEmitRunsCompletelyBeforeTheOuterOneGoesOn) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Connection first = signal.connect([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        // Only depth 0 emits again, which ends the recursion.
        if (depth == 0) {
            signal.emit(1);
        }
    });
    Connection second =
        signal.connect([&](int depth) { calls.push_back("second" + std::to_string(depth)); });
    signal.emit(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "first1", "second1", "second0"}));
}

TEST(Signal, HandlerMayDestroyTheSignalItListensTo) {
    auto signal = std::make_unique<Signal<>>();
    int laterCalls = 0;
    Connection destroyer = signal->connect([&] { signal.reset(); });
    Connection later = signal->connect([&] { ++laterCalls; });
    signal->emit();
    // The walk keeps its snapshot, so the second handler of that emit still runs once.
    EXPECT_EQ(laterCalls, 1);
    // Both connections outlive their signal, so resetting them must work with the signal already
    // gone.
    destroyer.reset();
    later.reset();
}

TEST(Signal, SubscriberEndsItsConnectionsWhenAsked) {
    Signal<> signal;
    int count = 0;
    Subscriber subscriber;
    // The subscriber holds these connections, so no Connection is kept here.
    signal.connect(subscriber, [&] { ++count; });
    signal.connect(subscriber, [&] { ++count; });
    signal.emit();
    subscriber.endSubscriptions();
    signal.emit();
    EXPECT_EQ(count, 2);
}

} // namespace
} // namespace numbleap
