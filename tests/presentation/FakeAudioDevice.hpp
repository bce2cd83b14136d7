/*
 * Stands in for a real sound output in tests: nothing is heard, and each start is kept under a
 * voice number that counts up from 1. A stopped sound stays in the record with its flag set, so
 * tests can read it afterwards.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AudioClip.hpp"
#include "engine/render/AudioDevice.hpp"

// Remembers every sound the sources started.
class FakeDevice : public engine::AudioDevice {
  public:
    struct Sound {
        std::string clip;
        bool loop = false;
        bool stopped = false;
        float volume = 1.0F;
    };

    Voice Start(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) override {
        sounds[++last] = Sound{clip->name, loop, false, volume};
        return last;
    }
    void Stop(Voice voice) override { sounds[voice].stopped = true; }
    void SetVolume(Voice voice, float volume) override { sounds[voice].volume = volume; }
    void SetLoop(Voice voice, bool loop) override { sounds[voice].loop = loop; }

    // Clip names in the order they started, since the map sorts by voice.
    std::vector<std::string> Started() const {
        std::vector<std::string> names;
        for (const auto& [voice, sound] : sounds) {
            names.push_back(sound.clip);
        }
        return names;
    }

    std::map<Voice, Sound> sounds;
    Voice last = 0;
};
