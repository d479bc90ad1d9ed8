/*
 * Stores route handlers under their patterns and calls those that fit a route. Handlers may alter
 * the table while run walks it, so run goes by index, copies each list and checks every entry
 * again by its id before the call.
 */
#include "core/RouteHandlerTable.h"

#include <algorithm>

namespace numbleap {

void RouteHandlerTable::add(std::string_view pattern, RouteRegistration registration,
                            RouteHandler handler) {
    auto key = std::find_if(keys_.begin(), keys_.end(), [pattern](const Key& candidate) {
        return candidate.pattern == pattern;
    });
    if (key == keys_.end()) {
        keys_.push_back({std::string(pattern), {}});
        // Looked up again, because push_back can invalidate the iterator.
        key = keys_.end() - 1;
    }
    key->entries.push_back({++lastId_, std::move(registration),
                            std::make_shared<const RouteHandler>(std::move(handler))});
}

// Patterns are compared as text, so "level" does not find what was added under "/level", although
// both match the same routes. An unknown pattern or registration changes nothing.
void RouteHandlerTable::remove(std::string_view pattern, const RouteRegistration& registration) {
    for (Key& key : keys_) {
        if (key.pattern != pattern) {
            continue;
        }
        const auto entry =
            std::find_if(key.entries.begin(), key.entries.end(), [&](const Entry& candidate) {
                return candidate.registration == registration;
            });
        if (entry != key.entries.end()) {
            key.entries.erase(entry);
        }
        return;
    }
}

void RouteHandlerTable::run(const Route& route) const {
    // Indices stay valid because keys are never dropped; each key's list is walked as a copy.
    const std::size_t keyCount = keys_.size();
    // A pattern first added during the walk lies beyond keyCount and waits for the next run. A
    // handler added under a known pattern is still called if its key has not been reached yet.
    for (std::size_t keyIndex = 0; keyIndex < keyCount; ++keyIndex) {
        if (!route.isMatch(keys_[keyIndex].pattern, false)) {
            continue;
        }
        const bool exactMatch = route.isMatch(keys_[keyIndex].pattern, true);
        // The copies share ownership of the handlers, so one that removes its own registration
        // stays alive until it returns.
        const std::vector<Entry> snapshot = keys_[keyIndex].entries;
        for (const Entry& entry : snapshot) {
            if ((!entry.registration.exact || exactMatch) && stillRegistered(keyIndex, entry.id)) {
                (*entry.handler)(route);
            }
        }
    }
}

// Goes by id because an equal registration may be removed and added again meanwhile; the new one
// has a new id, so the old copy is not called in its place.
bool RouteHandlerTable::stillRegistered(std::size_t keyIndex, std::uint64_t id) const {
    const std::vector<Entry>& entries = keys_[keyIndex].entries;
    return std::any_of(entries.begin(), entries.end(),
                       [id](const Entry& entry) { return entry.id == id; });
}

} // namespace numbleap
