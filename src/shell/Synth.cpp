/*
 * Builds sounds as plain sample buffers, with no state kept between calls. Tone and Noise create a
 * buffer, the envelopes, tremolo and filters reshape it in place, and Mix layers buffers into one.
 * Nothing limits the samples along the way, so layers may add up past 1 until Normalize brings the
 * result under a chosen peak.
 */
#include "shell/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/AudioClip.hpp"

namespace shell {

namespace {

constexpr float kRate = static_cast<float>(engine::AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0F * std::numbers::pi_v<float>;

// Only the sine starts at zero; the triangle and square start at 1 and the saw at -1, a jump that
// an attack in Envelope can fade in.
float WaveAt(Synth::Wave wave, float phase) {
    // phase in [0, 1).
    switch (wave) {
        case Synth::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Synth::Wave::Triangle:
            return 4.0F * std::abs(phase - 0.5F) - 1.0F;
        case Synth::Wave::Square:
            return phase < 0.5F ? 1.0F : -1.0F;
        case Synth::Wave::Saw:
            return 2.0F * phase - 1.0F;
    }
    return 0.0F;
}

// Equal steps of t multiply the pitch by equal ratios: from 100 to 400 Hz, t = 0.5 gives 200. Both
// ends must be above zero for the ratio and its power to make sense.
float Glide(float from, float to, float t) {
    return from * std::pow(to / from, t);
}

enum class Band { Low, High, Pass };

// Chamberlin's state-variable filter: one pass gives the low, band and high outputs.
void Filter(Synth::Samples& samples, float fromHz, float toHz, float resonance, Band band) {
    float low = 0.0F;
    float mid = 0.0F;
    const float damping = 1.0F / std::max(0.5F, resonance);
    const float count = static_cast<float>(std::max<std::size_t>(1, samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The recursion turns unstable as f grows; capping the frequency at a sixth of the sample
        // rate holds f to 2 sin(pi/6) = 1.
        const float hz = std::min(Glide(fromHz, toHz, static_cast<float>(i) / count), kRate / 6.0F);
        const float f = 2.0F * std::sin(std::numbers::pi_v<float> * hz / kRate);
        // The order matters: low takes the previous sample's mid, high takes the new low, and mid
        // is updated last.
        low += f * mid;
        const float high = samples[i] - low - damping * mid;
        mid += f * high;
        samples[i] = band == Band::Low ? low : band == Band::High ? high : mid;
    }
}

}  // namespace

// Negative times give 0 and fractions of a sample are dropped; 0.5 s is 22050 samples.
std::size_t Synth::SampleCount(float seconds) {
    return static_cast<std::size_t>(std::max(0.0F, seconds) * kRate);
}

Synth::Samples Synth::Tone(float seconds, float fromHz, float toHz, Wave wave, float vibratoDepth,
                           float vibratoRate) {
    Samples samples(SampleCount(seconds));
    float phase = 0.0F;
    const float count = static_cast<float>(std::max<std::size_t>(1, samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / count;
        const float time = static_cast<float>(i) / kRate;
        const float hz =
            Glide(fromHz, toHz, t) + vibratoDepth * std::sin(kTwoPi * vibratoRate * time);
        samples[i] = WaveAt(wave, phase);
        // Adding up the phase keeps the wave unbroken while the pitch moves. At 441 Hz each step
        // is 0.01, so a cycle takes 100 samples.
        phase += hz / kRate;
        // floor also wraps a negative phase, when vibrato takes the frequency below zero: -0.1
        // becomes 0.9.
        phase -= std::floor(phase);
    }
    return samples;
}

Synth::Samples Synth::Noise(float seconds, std::uint32_t seed) {
    Samples samples(SampleCount(seconds));
    // A xorshift generator started at zero would stay at zero, so that seed is replaced.
    std::uint32_t state = seed == 0 ? 0x9E3779B9U : seed;
    for (float& sample : samples) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        sample = static_cast<float>(state) / 2147483648.0F - 1.0F;
    }
    return samples;
}

void Synth::Envelope(Samples& samples, float attack, float decay, float sustain, float release) {
    const float length = static_cast<float>(samples.size()) / kRate;
    // The release ends with the sound unless attack and decay leave too little room. With 0.1, 0.2
    // and 0.3 s, a 1 s sound releases from 0.7; a 0.4 s one releases from 0.3 and is cut off
    // partway.
    const float releaseStart = std::max(attack + decay, length - release);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float level = sustain;
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + decay) {
            level = 1.0F + (sustain - 1.0F) * (t - attack) / decay;
        }
        if (t >= releaseStart && release > 0.0F) {
            level *= std::max(0.0F, 1.0F - (t - releaseStart) / release);
        }
        samples[i] *= level;
    }
}

void Synth::Decay(Samples& samples, float seconds) {
    // e^(-6.9) is a thousandth.
    const float perSample = std::exp(-6.9F / (seconds * kRate));
    float level = 1.0F;
    for (float& sample : samples) {
        sample *= level;
        level *= perSample;
    }
}

// A depth of 0.4 moves the gain between 0.6 and 1, starting from 0.8.
void Synth::Tremolo(Samples& samples, float rateHz, float depth) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float wobble =
            0.5F + 0.5F * std::sin(kTwoPi * rateHz * static_cast<float>(i) / kRate);
        samples[i] *= 1.0F - depth * wobble;
    }
}

void Synth::LowPass(Samples& samples, float fromHz, float toHz, float resonance) {
    Filter(samples, fromHz, toHz, resonance, Band::Low);
}

void Synth::HighPass(Samples& samples, float cutoffHz) {
    Filter(samples, cutoffHz, cutoffHz, 0.7F, Band::High);
}

// Each pass scales the centre by about the resonance, so the default of 2 makes it roughly four
// times as loud.
void Synth::BandPass(Samples& samples, float fromHz, float toHz, float resonance) {
    // Twice, for skirts steep enough that the noise outside the band stays out of it.
    Filter(samples, fromHz, toHz, resonance, Band::Pass);
    Filter(samples, fromHz, toHz, resonance, Band::Pass);
}

// Any gap before the start is silence: 0.5 s mixed into an empty buffer at 1 s leaves 1.5 s.
void Synth::Mix(Samples& into, const Samples& sound, float atSeconds, float gain) {
    const std::size_t start = SampleCount(atSeconds);
    if (into.size() < start + sound.size()) {
        into.resize(start + sound.size(), 0.0F);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        into[start + i] += gain * sound[i];
    }
}

void Synth::Normalize(Samples& samples, float peak) {
    float loudest = 0.0F;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent or empty buffer has no peak to scale and would divide by zero below.
    if (loudest <= 0.0F) {
        return;
    }
    // tanh keeps the peaks round where layers added up; the gain puts the loudest at the peak.
    const float drive = 1.2F / loudest;
    // The loudest sample becomes tanh(1.2) and lands exactly on the peak, while one half as loud
    // ends at about 0.64 of it.
    const float gain = peak / std::tanh(1.2F);
    for (float& sample : samples) {
        sample = gain * std::tanh(sample * drive);
    }
}

}  // namespace shell
