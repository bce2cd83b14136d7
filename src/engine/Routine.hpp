#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// The clocks a routine can wait on.
enum class WaitKind {
    NextFrame,   // resumes in the next frame, after the updates
    GameTime,    // seconds of game time, which the time scale slows or stops
    RealTime,    // seconds of real time since start-up, which pauses do not stop
    EndOfFrame,  // resumes at the end of this frame, after drawing
};

struct RoutineWait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
};

// What a routine and the sub-routines it awaits share: which coroutine to resume next and what
// it is waiting for. The scheduler owns one per running routine.
struct RoutineChain {
    std::coroutine_handle<> resume;
    RoutineWait wait;
};

// A timed sequence written as a C++20 coroutine. A component starts it with StartCoroutine;
// inside, `co_await WaitForSeconds{1.5F}` and the other waits below suspend it, and
// `co_await OtherRoutine()` runs another routine to its end first.
class Routine {
  public:
    struct promise_type {
        RoutineChain* chain = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one, sharing its clock waits.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().chain = parent.promise().chain;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error) {
                    std::rethrow_exception(child.promise().error);
                }
            }
        };
        return Awaiter{handle_};
    }

    Handle handle() const { return handle_; }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// The waits a routine can await. Each records itself in the routine's chain; the scheduler turns
// the duration into a deadline on the right clock when the routine has suspended.
template <WaitKind Kind>
struct Wait {
    double seconds = 0.0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineChain* chain = h.promise().chain;
        chain->resume = h;
        chain->wait = RoutineWait{Kind, seconds};
    }
    void await_resume() const noexcept {}
};

using WaitForSeconds = Wait<WaitKind::GameTime>;
using WaitForSecondsRealtime = Wait<WaitKind::RealTime>;
using WaitForNextFrame = Wait<WaitKind::NextFrame>;
using WaitForEndOfFrame = Wait<WaitKind::EndOfFrame>;

}  // namespace engine
