/*
 * Drives coroutines from one list of entries: Start runs a routine to its first wait, Resume turns
 * each recorded wait into a deadline, and the timed and end-of-frame passes resume whatever Due
 * accepts. Ending or stopping a routine only flags its entry; Sweep frees flagged entries once no
 * pass is running, so references to them hold while routine code starts or stops others. NoteWait
 * gathers what the passes check before walking the list.
 */
#include "engine/RoutineScheduler.hpp"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Keeps the scheduler from freeing entries while a pass walks them, even when a routine throws.
class PassGuard {
  public:
    explicit PassGuard(int& depth) : depth_(depth) { ++depth_; }
    ~PassGuard() { --depth_; }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

  private:
    int& depth_;
};

}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::Start(const Component* owner, Routine routine) {
    auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, std::move(routine), {}, 0.0, 0});
    Entry& e = *entry;
    // Must be set before the first resume, since a wait writes through this pointer. It stays
    // valid when entries_ grows because each entry has its own heap allocation.
    e.routine.handle().promise().chain = &e.chain;
    e.chain.resume = e.routine.handle();
    entries_.push_back(std::move(entry));
    {
        PassGuard guard(passDepth_);
        Resume(e);
    }
    // Read before Sweep, which may free the entry.
    const RoutineId id = e.finished ? 0 : e.id;
    Sweep();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id == id) {
            Finish(*e);
        }
    }
    Sweep();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& e : entries_) {
        if (e->owner == owner) {
            Finish(*e);
        }
    }
    Sweep();
}

void RoutineScheduler::Resume(Entry& entry) {
    if (entry.finished) {
        return;
    }
    // Resumes the innermost suspended coroutine, which may be an awaited sub-routine. When that
    // one ends, control passes straight to its parent, so this call returns only at the next clock
    // wait or the end of the outermost routine.
    entry.chain.resume.resume();
    const auto& promise = entry.routine.handle().promise();
    if (entry.routine.handle().done()) {
        // Flagged before the rethrow, so a routine that threw is not resumed again.
        Finish(entry);
        if (promise.error) {
            std::rethrow_exception(promise.error);
        }
        return;
    }
    const RoutineWait& wait = entry.chain.wait;
    entry.frame = clock_.frameCount();
    switch (wait.kind) {
        case WaitKind::GameTime:
            // Counted from the moment of suspension: a 1.5 second wait begun at 10.0 is due at
            // 11.5, and if it is resumed at 11.52, the next such wait is due at 13.02.
            entry.deadline = clock_.gameTime() + wait.seconds;
            break;
        case WaitKind::RealTime:
            entry.deadline = clock_.realTime() + wait.seconds;
            break;
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
            entry.deadline = 0.0;
            break;
    }
    NoteWait(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.finished) {
        entry.finished = true;
        finishedWaiting_ = true;
    }
}

bool RoutineScheduler::Due(const Entry& entry, bool endOfFrame) const {
    if (entry.finished) {
        return false;
    }
    const WaitKind kind = entry.chain.wait.kind;
    if (endOfFrame) {
        return kind == WaitKind::EndOfFrame;
    }
    // A wait that began in this frame never ends in it, however short: like every other engine
    // of its kind, a zero-second wait still yields one frame.
    if (kind == WaitKind::EndOfFrame || entry.frame >= clock_.frameCount()) {
        return false;
    }
    switch (kind) {
        case WaitKind::GameTime:
            return clock_.gameTime() >= entry.deadline;
        case WaitKind::RealTime:
            return clock_.realTime() >= entry.deadline;
        default:
            return true;
    }
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    {
        PassGuard guard(passDepth_);
        // Routines started during the pass have already run up to their first wait.
        const std::size_t count = entries_.size();
        // By index, because a resumed routine may start another and so reallocate entries_.
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *entries_[i];
            if (Due(e, endOfFrame)) {
                Resume(e);
            }
        }
    }
    Sweep();
}

void RoutineScheduler::ResumeTimed() {
    // Most frames no wait ends: the soonest ends are known from when the routines went to wait.
    if (!nextFrameWaits_ && clock_.gameTime() < soonestGameTime_ &&
        clock_.realTime() < soonestRealTime_) {
        return;
    }
    ResumeDue(false);
    // Rebuilt from the entries because NoteWait only ever lowers the times. If a routine throws,
    // the old values remain and the next call walks the list again.
    nextFrameWaits_ = false;
    soonestGameTime_ = std::numeric_limits<double>::infinity();
    soonestRealTime_ = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_) {
        NoteWait(*e);
    }
}

void RoutineScheduler::NoteWait(const Entry& entry) {
    if (entry.finished) {
        return;
    }
    switch (entry.chain.wait.kind) {
        case WaitKind::GameTime:
            soonestGameTime_ = std::min(soonestGameTime_, entry.deadline);
            break;
        case WaitKind::RealTime:
            soonestRealTime_ = std::min(soonestRealTime_, entry.deadline);
            break;
        case WaitKind::NextFrame:
            nextFrameWaits_ = true;
            break;
        case WaitKind::EndOfFrame:
            endOfFrameWaits_ = true;
            break;
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Most frames no routine waits for the end of one.
    if (!endOfFrameWaits_) {
        return;
    }
    // Cleared before the pass, so that a routine waiting for the next end of frame can set it
    // again.
    endOfFrameWaits_ = false;
    ResumeDue(true);
}

void RoutineScheduler::Sweep() {
    if (passDepth_ > 0 || !finishedWaiting_) {
        return;
    }
    finishedWaiting_ = false;
    std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

std::size_t RoutineScheduler::running() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->finished; }));
}

}  // namespace engine
