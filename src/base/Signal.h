#pragma once

#include "base/Connection.h"
#include "base/Subscriber.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace numbleap {

// A synchronous event: emit calls every handler in subscription order before it returns.
// Handlers may connect, disconnect or emit again while an emit runs: a handler added during an
// emit is first called by the next emit, a handler removed during an emit is not called again.
template <typename... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(Handler handler) {
        const std::size_t id = ++slots_->lastId;
        slots_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<Slots> weak = slots_;
        return Connection([weak, id] {
            if (auto slots = weak.lock()) {
                slots->remove(id);
            }
        });
    }

    // Connects a handler whose lifetime is the subscriber's.
    void connect(Subscriber& subscriber, Handler handler) {
        subscriber.own(connect(std::move(handler)));
    }

    void emit(Args... args) const {
        // A snapshot keeps the walk valid whatever the handlers change; the shared slots keep the
        // signal's state alive even if a handler destroys the signal's owner.
        std::shared_ptr<Slots> slots = slots_;
        const std::vector<Entry> snapshot = slots->entries;
        for (const Entry& entry : snapshot) {
            if (slots->contains(entry.id)) {
                std::shared_ptr<Handler> handler = entry.handler;
                (*handler)(args...);
            }
        }
    }

    std::size_t size() const { return slots_->entries.size(); }

private:
    struct Entry {
        std::size_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Slots {
        std::size_t lastId = 0;
        std::vector<Entry> entries;
        bool contains(std::size_t id) const {
            for (const Entry& entry : entries) {
                if (entry.id == id) {
                    return true;
                }
            }
            return false;
        }
        void remove(std::size_t id) {
            std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        }
    };

    std::shared_ptr<Slots> slots_;
};

} // namespace numbleap
