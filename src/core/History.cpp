/*
 * Moves the game through a stack of routes and tells handlers and listeners about each change.
 * assign, back and replace first alter the stack, then pass copies of the old and new route to
 * _changeRoute; reload passes the current route twice. Handlers sit in two tables, one per
 * direction, and each registration is tied to its subscriber's lifetime.
 */
#include "core/History.h"

#include <utility>

namespace numbleap {

History::History() {
    history.emplace_back("/");
}

void History::assign(std::string path, Json data) {
    // Copied before the push, because growing the vector can move its routes and leave a reference
    // to the old top dangling.
    Route prevRoute = currentRoute();
    history.emplace_back(std::move(path), std::move(data));
    _changeRoute(std::move(prevRoute), currentRoute());
}

void History::back() {
    // The last route is never popped, which keeps currentRoute valid.
    if (history.size() <= 1) {
        quitRequested.emit();
        return;
    }
    Route prevRoute = std::move(history.back());
    history.pop_back();
    _changeRoute(std::move(prevRoute), currentRoute());
}

void History::replace(std::string path, Json data) {
    Route nextRoute(std::move(path), std::move(data));
    Route prevRoute = std::move(history.back());
    history.back() = nextRoute;
    _changeRoute(std::move(prevRoute), std::move(nextRoute));
}

void History::reload() {
    _changeRoute(currentRoute(), currentRoute());
}

// A nested change publishes before the outer one. If the to-handler of "/a" assigns "/b",
// listeners hear "/a" to "/b" first and "/" to "/a" after it, so the last nextRoute published need
// not be the top of the stack.
void History::_changeRoute(const Route prevRoute, const Route nextRoute) {
    fromHandlers.run(prevRoute);
    toHandlers.run(nextRoute);
    History_routeChanged.emit(prevRoute, nextRoute);
}

void History::onRouteTo(std::string_view path, Subscriber& context, std::string method,
                        RouteHandler handler, bool exact) {
    registerHandler(toHandlers, true, path, context, std::move(method), std::move(handler), exact);
}

void History::onRouteFrom(std::string_view path, Subscriber& context, std::string method,
                          RouteHandler handler, bool exact) {
    registerHandler(fromHandlers, false, path, context, std::move(method), std::move(handler),
                    exact);
}

void History::removeToHandler(std::string_view path, const RouteRegistration& tuple) {
    toHandlers.remove(path, tuple);
}

void History::removeFromHandler(std::string_view path, const RouteRegistration& tuple) {
    fromHandlers.remove(path, tuple);
}

void History::registerHandler(RouteHandlerTable& table, bool to, std::string_view path,
                              Subscriber& context, std::string method, RouteHandler handler,
                              bool exact) {
    RouteRegistration registration{&context, std::move(method), exact};
    table.add(path, registration, std::move(handler));
    // The weak pointer expires with the router, so a subscriber that lives longer does not reach
    // through a dangling this. The pattern is captured as a string of its own because the caller's
    // view may be gone by then.
    std::weak_ptr<int> alive = lifetime_;
    context.own(Connection([this, alive, to, pattern = std::string(path), registration] {
        if (alive.expired()) {
            return;
        }
        if (to) {
            removeToHandler(pattern, registration);
        } else {
            removeFromHandler(pattern, registration);
        }
    }));
}

} // namespace numbleap
