/*
 * Frees the coroutine frame a Routine owns, on destruction or before move assignment takes over
 * another's.
 */
#include "engine/Routine.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

}  // namespace engine
