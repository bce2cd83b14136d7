#pragma once

#include <functional>

namespace profile {

// A listener's hold on a notification: while it lives, the listener is called; dropping it (or
// Cancel) ends that. A screen keeps one as a member for as long as it is in the scene, so that
// nothing calls into a screen that has gone. It may outlive the notification it came from.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void Cancel();
    bool active() const { return static_cast<bool>(cancel_); }

  private:
    std::function<void()> cancel_;
};

}  // namespace profile
