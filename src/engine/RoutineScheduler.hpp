#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Component;

// Identifies a started routine so that it can be stopped; 0 is no routine.
using RoutineId = std::uint64_t;

// Runs the routines of every component on the engine's clocks. Each routine belongs to the
// component that started it and ends with it. Nothing is freed while the list is being walked:
// a routine stopped during a pass (even by itself) is destroyed once the pass is over.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns 0 when it finished without waiting.
    RoutineId Start(const Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopOwnedBy(const Component* owner);

    // Resumes the routines whose game-time, real-time or next-frame wait is over.
    void ResumeTimed();
    // Resumes the routines waiting for the end of the current frame.
    void ResumeEndOfFrame();

    std::size_t running() const;

  private:
    struct Entry {
        RoutineId id = 0;
        const Component* owner = nullptr;
        Routine routine;
        RoutineChain chain;
        double deadline = 0.0;
        std::uint64_t frame = 0;
        bool finished = false;
    };

    // Resumes one routine and, if it waits again, turns its wait into a deadline.
    void Resume(Entry& entry);
    bool Due(const Entry& entry, bool endOfFrame) const;
    void ResumeDue(bool endOfFrame);
    void Finish(Entry& entry);
    // Keeps the soonest end of the waits up to date with one that began.
    void NoteWait(const Entry& entry);
    void Sweep();

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int passDepth_ = 0;
    // Some entry finished and waits to be freed.
    bool finishedWaiting_ = false;
    // Some routine went to wait for the end of a frame since the last end-of-frame pass.
    bool endOfFrameWaits_ = false;
    // The soonest ends of the game-time and real-time waits, and whether some routine waits for
    // the next frame, as of the last timed pass and the waits begun since.
    double soonestGameTime_ = std::numeric_limits<double>::infinity();
    double soonestRealTime_ = std::numeric_limits<double>::infinity();
    bool nextFrameWaits_ = false;
};

}  // namespace engine
