#pragma once

#include "base/Subscriber.h"
#include "core/Route.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// Who asked to be told about a route: the subscriber, the name of its operation and whether
// the route must match the pattern exactly. Two registrations are equal when all three are.
struct RouteRegistration {
    const Subscriber* subscriber = nullptr;
    std::string method;
    bool exact = true;

    bool operator==(const RouteRegistration&) const = default;
};

using RouteHandler = std::function<void(const Route&)>;

// The route handlers of one direction (to or from), by pattern. Patterns keep the order of
// their first registration and are never dropped; registrations keep their own order.
class RouteHandlerTable {
public:
    struct Entry {
        std::uint64_t id = 0;
        RouteRegistration registration;
        std::shared_ptr<const RouteHandler> handler;
    };
    struct Key {
        std::string pattern;
        std::vector<Entry> entries;
    };

    void add(std::string_view pattern, RouteRegistration registration, RouteHandler handler);
    // Removes the first registration under pattern equal to the given one.
    void remove(std::string_view pattern, const RouteRegistration& registration);

    // Calls every handler whose pattern and exact flag fit route, in key order then
    // registration order. Handlers may add or remove registrations, or change the route
    // again: the walk stays valid, and a registration removed meanwhile is not called.
    void run(const Route& route) const;

    const std::vector<Key>& keys() const { return keys_; }

private:
    bool stillRegistered(std::size_t keyIndex, std::uint64_t id) const;

    std::vector<Key> keys_;
    std::uint64_t lastId_ = 0;
};

} // namespace numbleap
