/*
 * Holds one route request until the current profile is complete, then hands it to the history
 * once.
 */
#include "app/RouteOpener.h"

#include "core/Route.h"
#include "services/Services.h"

namespace numbleap {

RouteOpener::RouteOpener(Services& services, RouteRequest request)
    : services_(services), request_(std::move(request)) {
    openIfGatePassed();
    if (!opened_) {
        services_.history.History_routeChanged.connect(
            *this, [this](const Route&, const Route&) { openIfGatePassed(); });
    }
}

void RouteOpener::openIfGatePassed() {
    if (opened_ || !ProfileStore::isComplete(services_.profileStore.getCurrentProfile())) {
        return;
    }
    // Set before assign, so that a route change raised by that call cannot open the route again.
    opened_ = true;
    endSubscriptions();
    services_.history.assign(request_.path, request_.data);
}

} // namespace numbleap
