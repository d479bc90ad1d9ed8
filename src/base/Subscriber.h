#pragma once

#include "base/Connection.h"

#include <vector>

namespace numbleap {

// Anything that subscribes to events or route changes: it owns its connections and ends them
// all at once. Scene nodes end them when they leave the tree; services hold theirs for the run.
class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    virtual ~Subscriber() { endSubscriptions(); }

    void own(Connection connection) { connections_.push_back(std::move(connection)); }

    // Ends subscriptions newest first, so a later one may rely on an earlier one still being there.
    void endSubscriptions() {
        while (!connections_.empty()) {
            Connection last = std::move(connections_.back());
            connections_.pop_back();
        }
    }

private:
    std::vector<Connection> connections_;
};

} // namespace numbleap
