/*
 * Checks the route stack of History and the order in which a change calls its handlers: those for
 * the route being left, then those for the route entered, then the general event. Recorder writes
 * each call to a log, so most tests change the route and compare the log as a whole. The later
 * tests cover route changes made from inside a handler, and subscribers or routers that end before
 * the other side does.
 */
#include "core/History.h"

#include "base/Subscriber.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// Records every handler call and event of a router as "name:path" lines.
class Recorder : public Subscriber {
public:
    // The event is connected on construction, so route changes made before a Recorder exists don't
    // appear in its log. Tests use this to set up a starting route unseen.
    explicit Recorder(History& history) : history_(history) {
        history.History_routeChanged.connect(*this, [this](const Route& prev, const Route& next) {
            log.push_back("event:" + prev.path + ">" + next.path);
        });
    }
    // The name serves twice: it identifies the registration, together with the subscriber and the
    // exact flag, and it is the prefix of the log line. It is captured by value because the
    // handler outlives this call.
    void to(const std::string& pattern, const std::string& name, bool exact = true) {
        history_.onRouteTo(
            pattern, *this, name,
            [this, name](const Route& route) { log.push_back(name + ":" + route.path); }, exact);
    }
    void from(const std::string& pattern, const std::string& name, bool exact = true) {
        history_.onRouteFrom(
            pattern, *this, name,
            [this, name](const Route& route) { log.push_back(name + ":" + route.path); }, exact);
    }

    std::vector<std::string> log;

private:
    History& history_;
};

// Lists the paths from the oldest route to the current one, so the last element is where the
// router stands.
std::vector<std::string> paths(const History& history) {
    std::vector<std::string> result;
    for (const Route& route : history.history) {
        result.push_back(route.path);
    }
    return result;
}

TEST(History, StartsAtTheRoot) {
    const History history;
    EXPECT_EQ(history.size(), 1u);
    EXPECT_EQ(history.currentRoute().path, "/");
    EXPECT_EQ(history.currentRoute().data, Json::object());
}

TEST(History, StackOperations) {
    History history;
    Recorder recorder(history);
    history.assign("/journey", Json{{"a", 1}});
    history.assign("/journey/forest");
    EXPECT_EQ(paths(history), (std::vector<std::string>{"/", "/journey", "/journey/forest"}));
    history.replace("/store");
    EXPECT_EQ(paths(history), (std::vector<std::string>{"/", "/journey", "/store"}));
    history.back();
    EXPECT_EQ(paths(history), (std::vector<std::string>{"/", "/journey"}));
    // Going back uncovers the earlier Route object with the data it was assigned, so "a" is still
    // 1.
    EXPECT_EQ(history.currentRoute().get("a"), Json(1));
    // A reload leaves the stack as it is but counts as a full change, with the same path on both
    // sides of the event.
    history.reload();
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"event:/>/journey", "event:/journey>/journey/forest",
                                        "event:/journey/forest>/store", "event:/store>/journey",
                                        "event:/journey>/journey"}));
}

TEST(History, ReplaceOnASingleRouteKeepsOneRoute) {
    History history;
    // The only route is swapped for the new one, so the stack neither becomes empty nor grows to
    // two.
    history.replace("/title");
    EXPECT_EQ(paths(history), std::vector<std::string>{"/title"});
}

TEST(History, BackAtTheFirstRouteQuitsAndChangesNothing) {
    History history;
    Recorder recorder(history);
    // With exact off, "/" matches every path, so an empty log proves that no handler ran and no
    // event was sent.
    recorder.from("/", "from", false);
    recorder.to("/", "to", false);
    int quits = 0;
    const Connection quit = history.quitRequested.connect([&quits] { ++quits; });
    history.back();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(history.size(), 1u);
    EXPECT_TRUE(recorder.log.empty());
}

// The handlers are registered in mixed order on purpose: all "from" handlers still run before the
// "to" handlers, and within each group the order of registration holds. The exact "/" of toRoot
// doesn't match "/level", so it appears only after going back.
TEST(History, FromHandlersThenToHandlersThenEvent) {
    History history;
    history.assign("/level", Json{{"level", 3}});
    Recorder recorder(history);
    recorder.to("/level", "toLevel");
    recorder.from("/level", "fromLevel");
    recorder.to("/", "toAny", false);
    recorder.from("/", "fromAny", false);
    recorder.to("/", "toRoot");
    history.reload();
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"fromLevel:/level", "fromAny:/level", "toLevel:/level",
                                        "toAny:/level", "event:/level>/level"}));
    recorder.log.clear();
    // The "from" handlers are given the route being left, "/level", while the "to" handlers are
    // given the one now entered, "/".
    history.back();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"fromLevel:/level", "fromAny:/level",
                                                      "toAny:/", "toRoot:/", "event:/level>/"}));
}

TEST(History, KeysKeepFirstRegistrationOrderAndExactFlagBelongsToTheRegistration) {
    History history;
    Recorder recorder(history);
    recorder.to("/level", "first");
    recorder.to("level", "second");
    recorder.to("/level", "third", false);
    recorder.to("/level/", "fourth");
    // Four registrations make three keys, because patterns are grouped by their exact spelling:
    // "/level", "level" and "/level/" are separate although they match the same paths.
    ASSERT_EQ(history.toHandlers.keys().size(), 3u);
    EXPECT_EQ(history.toHandlers.keys()[0].pattern, "/level");
    EXPECT_EQ(history.toHandlers.keys()[0].entries.size(), 2u);
    history.assign("/level");
    history.assign("/level/hint");
    // "third" runs before "second" although it was registered later, because it joined the
    // existing key "/level". For "/level/hint" only "third" matches, as it alone was registered
    // with exact off.
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"first:/level", "third:/level", "second:/level",
                                        "fourth:/level", "event:/>/level", "third:/level/hint",
                                        "event:/level>/level/hint"}));
}

TEST(History, RemoveTakesTheFirstEqualRegistrationAndKeepsTheKey) {
    History history;
    Recorder recorder(history);
    recorder.to("/a", "h");
    recorder.to("/a", "h", false);
    // A registration is found by subscriber, name and exact flag together. This call removes the
    // second entry and leaves the exact one; the next call names an unknown handler and removes
    // nothing.
    history.removeToHandler("/a", {&recorder, "h", false});
    history.removeToHandler("/a", {&recorder, "other", true});
    ASSERT_EQ(history.toHandlers.keys().size(), 1u);
    ASSERT_EQ(history.toHandlers.keys()[0].entries.size(), 1u);
    EXPECT_TRUE(history.toHandlers.keys()[0].entries[0].registration.exact);
    history.removeToHandler("/a", {&recorder, "h", true});
    // The emptied key stays in the list, so its place in the calling order is kept.
    EXPECT_EQ(history.toHandlers.keys().size(), 1u);
    EXPECT_TRUE(history.toHandlers.keys()[0].entries.empty());
}

TEST(History, NestedReloadRunsCompletelyInsideTheOuterChange) {
    History history;
    Recorder recorder(history);
    Subscriber levelService;
    bool finishedLevel = true;
    history.onRouteTo("/level", levelService, "loadLevel", [&](const Route&) {
        recorder.log.push_back("loadLevel");
        if (finishedLevel) {
            // The flag is cleared before the reload, since the nested change calls this same
            // handler again and would otherwise recurse without end.
            finishedLevel = false;
            history.reload();
        }
    });
    recorder.to("/level", "after");
    history.assign("/level", Json{{"level", 12}});
    // The first "loadLevel" is the outer change. The nested reload then logs "loadLevel", "after"
    // and its own event, and only then does the outer change go on with "after" and the event from
    // "/" to "/level".
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"loadLevel", "loadLevel", "after:/level",
                                        "event:/level>/level", "after:/level", "event:/>/level"}));
}

TEST(History, NestedChangeLeavesTheOuterRoutesIntact) {
    History history;
    Recorder recorder(history);
    Subscriber redirect;
    // Going back inside the handler removes the route that the outer change is still announcing.
    // The outer event must nevertheless report "/" to "/old", so the change can't rely on
    // references into the stack.
    history.onRouteTo("/old", redirect, "redirect", [&](const Route&) { history.back(); });
    history.assign("/old", Json{{"k", "v"}});
    EXPECT_EQ(paths(history), std::vector<std::string>{"/"});
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"event:/old>/", "event:/>/old"}));
}

TEST(History, RegistrationsEndWithTheirSubscriber) {
    History history;
    std::vector<std::string> log;
    auto node = std::make_unique<Subscriber>();
    for (const char* pattern : {"/", "/level", "/store"}) {
        history.onRouteTo(
            pattern, *node, "h", [&log](const Route&) { log.push_back("to"); }, false);
        history.onRouteFrom(
            pattern, *node, "h", [&log](const Route&) { log.push_back("from"); }, false);
    }
    history.onRouteTo(
        "/", *node, "h", [&log](const Route&) { log.push_back("to"); }, false);
    Subscriber stays;
    history.onRouteTo(
        "/", stays, "h", [&log](const Route&) { log.push_back("stays"); }, false);
    history.assign("/level");
    // The five calls are one "from" for leaving "/", two "to" for the doubled "/" registration,
    // one "to" for "/level", and "stays".
    EXPECT_EQ(log.size(), 5u);

    node->endSubscriptions();
    log.clear();
    history.assign("/store");
    EXPECT_EQ(log, std::vector<std::string>{"stays"});
    for (const auto& key : history.toHandlers.keys()) {
        for (const auto& entry : key.entries) {
            EXPECT_EQ(entry.registration.subscriber, &stays);
        }
    }
    // Destroying the subscriber after its registrations were already ended must not try to remove
    // them a second time.
    node.reset();
}

TEST(History, SubscriberLeavingDuringAChangeIsNotCalledAgain) {
    History history;
    std::vector<std::string> log;
    auto leaving = std::make_unique<Subscriber>();
    Subscriber first;
    history.onRouteFrom(
        "/", first, "h",
        [&](const Route&) {
            log.push_back("first");
            // The subscriber leaves while the "from" handlers are running, so both its later
            // "from" handler and its "to" handler have to be skipped in this same change. Whether
            // "late", added meanwhile, already runs is left open by the checks.
            leaving->endSubscriptions();
            history.onRouteTo(
                "/", first, "late", [&](const Route&) { log.push_back("late"); }, false);
        },
        false);
    history.onRouteFrom(
        "/", *leaving, "h", [&](const Route&) { log.push_back("leaving"); }, false);
    history.onRouteTo(
        "/", *leaving, "h", [&](const Route&) { log.push_back("leaving"); }, false);
    history.assign("/a");
    EXPECT_EQ(log.front(), "first");
    EXPECT_EQ(std::count(log.begin(), log.end(), "leaving"), 0);
}

TEST(History, RegistrationsMayOutliveTheRouter) {
    Subscriber node;
    {
        // The inner scope destroys the router first, so ending the subscriptions afterwards must
        // not reach into it.
        History history;
        history.onRouteTo("/", node, "h", [](const Route&) {});
    }
    node.endSubscriptions();
}

} // namespace
} // namespace numbleap
