// History, the router: the stack of routes that the game navigates through.
#pragma once

#include "base/Signal.h"
#include "base/Subscriber.h"
#include "core/Route.h"
#include "core/RouteHandlerTable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// The navigation stack. Every change runs synchronously inside the call that asked for it:
// from-handlers of the route left, to-handlers of the route entered, then History_routeChanged.
// A handler may change the route again; that change runs completely before the outer one goes
// on. The game's navigation is one instance; the developer panel keeps a second one of its own.
class History {
public:
    History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // The stack, oldest first, never empty; it starts with the route "/".
    std::vector<Route> history;
    RouteHandlerTable toHandlers;
    RouteHandlerTable fromHandlers;

    void assign(std::string path, Json data = nullptr);
    // Pops one route; at a stack of one it only publishes quitRequested.
    void back();
    void replace(std::string path, Json data = nullptr);
    void reload();

    // The top of the stack; the reference lasts until the next change of the stack.
    Route& currentRoute() { return history.back(); }
    const Route& currentRoute() const { return history.back(); }
    std::size_t size() const { return history.size(); }

    // Registers the subscriber's operation method (handler) for changes that enter (onRouteTo)
    // or leave (onRouteFrom) a route matching path. The registration ends by itself when the
    // subscriber ends its subscriptions, as a scene node does when it leaves the tree.
    void onRouteTo(std::string_view path, Subscriber& context, std::string method,
                   RouteHandler handler, bool exact = true);
    void onRouteFrom(std::string_view path, Subscriber& context, std::string method,
                     RouteHandler handler, bool exact = true);
    void removeToHandler(std::string_view path, const RouteRegistration& tuple);
    void removeFromHandler(std::string_view path, const RouteRegistration& tuple);

    // prevRoute, nextRoute: published once at the end of every change, after all handlers.
    Signal<const Route&, const Route&> History_routeChanged;
    // The application is asked to quit: back was called with a single route on the stack.
    Signal<> quitRequested;

private:
    // The routes are copies, so handlers can change the stack while the change goes on.
    void _changeRoute(Route prevRoute, Route nextRoute);
    void registerHandler(RouteHandlerTable& table, bool to, std::string_view path,
                         Subscriber& context, std::string method, RouteHandler handler, bool exact);

    // Lets registrations that outlive the router end quietly.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace numbleap
