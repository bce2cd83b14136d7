#pragma once

#include <cstdint>
#include <vector>

namespace shell {

// The building blocks of the game's own sounds: oscillators, noise, envelopes and filters over
// mono samples at the engine's 44.1 kHz. Every sound is made in code, so none has to be shipped,
// and the same call always gives the same samples (the noise is seeded).
class Synth {
  public:
    using Samples = std::vector<float>;

    enum class Wave { Sine, Triangle, Square, Saw };

    Synth() = delete;

    static std::size_t SampleCount(float seconds);

    // A tone whose pitch glides exponentially from one frequency to another; a vibrato of the
    // given depth (Hz) and rate (Hz) wobbles it, as breath does a whistle's.
    static Samples Tone(float seconds, float fromHz, float toHz, Wave wave,
                        float vibratoDepth = 0.0F, float vibratoRate = 0.0F);
    // White noise from -1 to 1.
    static Samples Noise(float seconds, std::uint32_t seed);

    // Attack, decay to a sustain level, hold, release: times in seconds; whatever the sound
    // lasts beyond attack + decay + release is held at the sustain level.
    static void Envelope(Samples& samples, float attack, float decay, float sustain, float release);
    // An exponential fall to a thousandth over the given time: a struck or plucked sound.
    static void Decay(Samples& samples, float seconds);
    // Amplitude wobbling between 1 - depth and 1 at the given rate.
    static void Tremolo(Samples& samples, float rateHz, float depth);

    // Resonant state-variable filters whose corner or centre glides from one frequency to
    // another.
    static void LowPass(Samples& samples, float fromHz, float toHz, float resonance = 0.7F);
    static void HighPass(Samples& samples, float cutoffHz);
    static void BandPass(Samples& samples, float fromHz, float toHz, float resonance = 2.0F);

    // Adds a sound into another, starting at a time, growing the destination as needed.
    static void Mix(Samples& into, const Samples& sound, float atSeconds, float gain = 1.0F);
    // Scales the loudest sample to the given peak and softly limits the rest.
    static void Normalize(Samples& samples, float peak);
};

}  // namespace shell
