#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The operations bound to something a control reports (a new value, a page, an edit).
template <class... Args>
class Listeners {
  public:
    void AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void Invoke(Args... args) const {
        // A listener may rebind the control or change it again: run a copy.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            listener(args...);
        }
    }

  private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
