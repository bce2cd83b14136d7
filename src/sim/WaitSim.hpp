#pragma once

#include <coroutine>

#include "sim/Fixed.hpp"
#include "sim/SimRoutine.hpp"

namespace sim {

// Suspends a SimRoutine for a number of simulated seconds, rounded to whole ticks (at least
// one, so a wait of zero resumes in the next tick).
struct WaitSim {
    Fixed seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<SimRoutine::promise_type> routine) const noexcept {
        routine.promise().wait = seconds;
    }
    void await_resume() const noexcept {}
};

}  // namespace sim
