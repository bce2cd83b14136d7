#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "sim/Fixed.hpp"

namespace sim {

// A sequence in simulated time, written as a C++20 coroutine: inside,
// `co_await WaitSim{Fixed(3)}` suspends it for three simulated seconds. An object starts it
// with StartRoutine; it then runs at once up to its first wait, is resumed within the ticks,
// and ends with its object.
class SimRoutine {
  public:
    struct promise_type {
        Fixed wait;
        std::exception_ptr error;

        SimRoutine get_return_object() {
            return SimRoutine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    SimRoutine(SimRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    SimRoutine& operator=(SimRoutine&& other) noexcept;
    SimRoutine(const SimRoutine&) = delete;
    SimRoutine& operator=(const SimRoutine&) = delete;
    ~SimRoutine();

    // Hands the coroutine over to whoever runs it from now on.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit SimRoutine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace sim
