#include "app/HeadlessRunner.hpp"

#include <cmath>

namespace app {

namespace {

// Whole frames in a span of seconds, forgiving the rounding of a decimal number of seconds
// ("wait 0.1" is six frames, not seven).
std::int64_t FramesIn(double seconds) {
    return static_cast<std::int64_t>(std::ceil(seconds * HeadlessRunner::kFramesPerSecond - 1e-6));
}

}  // namespace

HeadlessRunner::HeadlessRunner(engine::Engine& engine, std::optional<double> maxSeconds)
    : engine_(engine), maxSeconds_(maxSeconds) {
    if (maxSeconds) {
        maxFrames_ = FramesIn(*maxSeconds);
    }
}

bool HeadlessRunner::RunFrame() {
    if (reachedLimit()) {
        return false;
    }
    if (beforeFrame_) {
        beforeFrame_();
    }
    if (frame_) {
        frame_(kFrameSeconds, {});
    } else {
        engine_.Frame(kFrameSeconds);
    }
    ++frames_;
    return true;
}

bool HeadlessRunner::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        if (!RunFrame()) {
            return false;
        }
    }
    return true;
}

bool HeadlessRunner::RunFor(double seconds) {
    return RunFrames(FramesIn(seconds));
}

void HeadlessRunner::RunToLimit() {
    while (RunFrame()) {
    }
}

}  // namespace app
