#pragma once

#include <string>
#include <vector>

namespace engine {

// A sound: mono samples from -1 to 1 at 44.1 kHz. The game synthesizes its own effects and
// jingles into these.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<float> samples;

    // Seconds.
    float length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

}  // namespace engine
