/*
 * Destroys the coroutine frame a routine still holds when it is replaced or goes away; a
 * moved-from routine holds none.
 */
#include "sim/SimRoutine.hpp"

namespace sim {

SimRoutine& SimRoutine::operator=(SimRoutine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

SimRoutine::~SimRoutine() {
    if (handle_) {
        handle_.destroy();
    }
}

}  // namespace sim
