#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "profile/Subscription.hpp"

namespace profile {

// A notification that the profile raises and screens listen to, so that the profile never has
// to know which screens exist. Listeners are called in the order they subscribed; one that
// unsubscribes (or is unsubscribed) while a notification is being delivered is not called
// after that, and one that subscribes during a delivery first hears the next one.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::uint64_t id = listeners_->nextId++;
        listeners_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<Listeners> weak = listeners_;
        return Subscription([weak, id] {
            if (const auto listeners = weak.lock()) {
                listeners->Remove(id);
            }
        });
    }

    void Raise(const Args&... args) const {
        const auto snapshot = listeners_->entries;
        for (const auto& entry : snapshot) {
            if (listeners_->Contains(entry.id)) {
                (*entry.handler)(args...);
            }
        }
    }

    // Forgets every listener; their subscriptions stay harmless.
    void Clear() { listeners_->entries.clear(); }

    std::size_t listenerCount() const { return listeners_->entries.size(); }

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Listeners {
        // Never reset, so that a stale subscription can never remove a newer listener.
        std::uint64_t nextId = 1;
        std::vector<Entry> entries;

        bool Contains(std::uint64_t id) const {
            return std::any_of(entries.begin(), entries.end(),
                               [id](const Entry& entry) { return entry.id == id; });
        }
        void Remove(std::uint64_t id) {
            std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        }
    };

    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace profile
