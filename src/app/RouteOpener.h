#pragma once

#include "app/AppOptions.h"
#include "base/Subscriber.h"

namespace numbleap {

class Services;

// Opens the route that the command line asked for once the profile gate has passed: at once when
// the current profile is complete, otherwise at the first route change after it has become so
// (the end of the profile creation). It pushes the route, so back leads where the player was.
class RouteOpener : public Subscriber {
public:
    RouteOpener(Services& services, RouteRequest request);

    bool opened() const { return opened_; }

private:
    void openIfGatePassed();

    Services& services_;
    RouteRequest request_;
    bool opened_ = false;
};

} // namespace numbleap
