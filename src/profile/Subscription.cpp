/*
 * Moving, destroying and cancelling all empty cancel_ by exchanging it for null first, so a held
 * callback runs at most once, whichever object ends up holding it.
 */
#include "profile/Subscription.hpp"

#include <utility>

namespace profile {

Subscription::Subscription(Subscription&& other) noexcept
    : cancel_(std::exchange(other.cancel_, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Cancel();
        cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
}

Subscription::~Subscription() {
    Cancel();
}

void Subscription::Cancel() {
    if (auto cancel = std::exchange(cancel_, nullptr)) {
        cancel();
    }
}

}  // namespace profile
