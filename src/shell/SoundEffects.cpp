#include "shell/SoundEffects.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "shell/Synth.hpp"

namespace shell {

namespace {

using Samples = Synth::Samples;
using Wave = Synth::Wave;

// Equal-tempered pitch of a note counted in semitones from A4.
float Note(int semitonesFromA4) {
    return 440.0F * std::pow(2.0F, static_cast<float>(semitonesFromA4) / 12.0F);
}

// The thud of a boot on the ball: a falling low sine for the body, a short bright click for the
// contact.
Samples Thump(float fromHz, float toHz, float seconds, std::uint32_t seed) {
    Samples body = Synth::Tone(seconds, fromHz, toHz, Wave::Sine);
    Synth::Decay(body, seconds);
    Samples click = Synth::Noise(0.025F, seed);
    Synth::HighPass(click, 2500.0F);
    Synth::Decay(click, 0.025F);
    Samples out;
    Synth::Mix(out, body, 0.0F, 1.0F);
    Synth::Mix(out, click, 0.0F, 0.35F);
    return out;
}

// Air moving: noise through a band that sweeps.
Samples Whoosh(float seconds, float fromHz, float toHz, std::uint32_t seed) {
    Samples air = Synth::Noise(seconds, seed);
    Synth::BandPass(air, fromHz, toHz, 1.5F);
    Synth::Envelope(air, seconds * 0.35F, seconds * 0.2F, 0.6F, seconds * 0.45F);
    return air;
}

Samples Kick() {
    Samples out = Thump(160.0F, 55.0F, 0.16F, 11);
    Synth::Normalize(out, 0.8F);
    return out;
}

Samples PowerShot() {
    Samples out = Thump(130.0F, 40.0F, 0.28F, 12);
    Synth::Mix(out, Whoosh(0.45F, 3000.0F, 500.0F, 13), 0.02F, 0.7F);
    Synth::Normalize(out, 0.9F);
    return out;
}

Samples Push() {
    Samples out = Whoosh(0.3F, 400.0F, 1800.0F, 21);
    Synth::Mix(out, Thump(90.0F, 45.0F, 0.25F, 22), 0.12F, 1.2F);
    Synth::Normalize(out, 0.8F);
    return out;
}

Samples Sprint() {
    Samples out = Whoosh(0.6F, 300.0F, 4000.0F, 31);
    Samples rise = Synth::Tone(0.6F, 220.0F, 880.0F, Wave::Triangle);
    Synth::Envelope(rise, 0.05F, 0.2F, 0.5F, 0.3F);
    Synth::Mix(out, rise, 0.0F, 0.25F);
    Synth::Normalize(out, 0.75F);
    return out;
}

// A wall of stone coming up: a low rumble under a grinding band of noise, ending in a thud.
Samples Wall() {
    Samples rumble = Synth::Noise(0.7F, 41);
    Synth::LowPass(rumble, 180.0F, 90.0F, 1.5F);
    Synth::Envelope(rumble, 0.15F, 0.2F, 0.7F, 0.3F);
    Samples grind = Synth::Noise(0.6F, 42);
    Synth::BandPass(grind, 600.0F, 300.0F, 3.0F);
    Synth::Tremolo(grind, 18.0F, 0.6F);
    Synth::Envelope(grind, 0.1F, 0.2F, 0.5F, 0.3F);
    Samples out;
    Synth::Mix(out, rumble, 0.0F, 1.5F);
    Synth::Mix(out, grind, 0.0F, 0.4F);
    Synth::Mix(out, Thump(70.0F, 35.0F, 0.4F, 43), 0.55F, 1.2F);
    Synth::Normalize(out, 0.85F);
    return out;
}

// A shimmer that climbs away: a quick rising arpeggio of bell tones over a sweeping hiss.
Samples Teleport() {
    Samples out = Whoosh(0.7F, 800.0F, 6000.0F, 51);
    Synth::Tremolo(out, 30.0F, 0.5F);
    for (int i = 0; i < 8; ++i) {
        Samples bell =
            Synth::Tone(0.25F, Note(3 + i * 4), Note(3 + i * 4) * 1.01F, Wave::Sine, 8.0F, 12.0F);
        Synth::Decay(bell, 0.25F);
        Synth::Mix(out, bell, 0.05F * static_cast<float>(i), 0.35F);
    }
    Synth::Normalize(out, 0.7F);
    return out;
}

// A magnet's hum: two detuned low tones beating, swelling and pulsing faster as it pulls.
Samples Magnet(float baseHz, float pulseHz, std::uint32_t seed) {
    Samples a = Synth::Tone(1.0F, baseHz, baseHz * 1.5F, Wave::Saw);
    Samples b = Synth::Tone(1.0F, baseHz * 1.01F, baseHz * 1.52F, Wave::Saw);
    Samples out;
    Synth::Mix(out, a, 0.0F, 0.5F);
    Synth::Mix(out, b, 0.0F, 0.5F);
    Synth::LowPass(out, 400.0F, 1400.0F, 2.5F);
    Synth::Tremolo(out, pulseHz, 0.55F);
    Samples buzz = Synth::Noise(1.0F, seed);
    Synth::BandPass(buzz, 2000.0F, 3000.0F, 4.0F);
    Synth::Mix(out, buzz, 0.0F, 0.05F);
    Synth::Envelope(out, 0.15F, 0.2F, 0.8F, 0.35F);
    Synth::Normalize(out, 0.7F);
    return out;
}

// The referee's pea whistle: a high tone trilled by the pea, with the breath around it.
Samples Whistle(float seconds, std::uint32_t seed) {
    Samples tone = Synth::Tone(seconds, 2900.0F, 2850.0F, Wave::Sine, 140.0F, 28.0F);
    Synth::Tremolo(tone, 28.0F, 0.35F);
    Samples breath = Synth::Noise(seconds, seed);
    Synth::BandPass(breath, 2900.0F, 2900.0F, 6.0F);
    Samples out;
    Synth::Mix(out, tone, 0.0F, 0.8F);
    Synth::Mix(out, breath, 0.0F, 0.5F);
    Synth::Envelope(out, 0.02F, 0.05F, 0.85F, 0.06F);
    return out;
}

Samples Referee() {
    // Two short blasts and a long one: the kick-off.
    Samples out;
    Synth::Mix(out, Whistle(0.14F, 61), 0.0F);
    Synth::Mix(out, Whistle(0.14F, 62), 0.22F);
    Synth::Mix(out, Whistle(0.75F, 63), 0.44F);
    Synth::Normalize(out, 0.7F);
    return out;
}

// The countdown: a beep for "3", "2" and "1", a second apart, as the panel shows them.
Samples Clock() {
    Samples out;
    for (int i = 0; i < 3; ++i) {
        Samples beep = Synth::Tone(0.16F, Note(12), Note(12), Wave::Square);
        Synth::LowPass(beep, 3000.0F, 3000.0F, 0.7F);
        Synth::Envelope(beep, 0.005F, 0.03F, 0.6F, 0.06F);
        Samples tick = Synth::Noise(0.012F, 70 + static_cast<std::uint32_t>(i));
        Synth::HighPass(tick, 4000.0F);
        Synth::Decay(tick, 0.012F);
        Synth::Mix(out, beep, static_cast<float>(i));
        Synth::Mix(out, tick, static_cast<float>(i), 0.4F);
    }
    Synth::Mix(out, Samples(Synth::SampleCount(0.05F)), 2.3F);
    Synth::Normalize(out, 0.6F);
    return out;
}

// A stadium horn over the crowd's roar: the horn is a brassy chord, the crowd many voices of
// band-limited noise at different pitches, swelling, holding and fading.
Samples Goal() {
    Samples out;
    const float hornLength = 1.1F;
    for (const int semitone : {-14, -10, -7}) {
        Samples voice =
            Synth::Tone(hornLength, Note(semitone) * 0.97F, Note(semitone), Wave::Saw, 1.5F, 5.0F);
        Synth::LowPass(voice, 900.0F, 1800.0F, 1.2F);
        Synth::Envelope(voice, 0.05F, 0.15F, 0.8F, 0.25F);
        Synth::Mix(out, voice, 0.0F, 0.3F);
    }
    const float crowdLength = 3.2F;
    const float bands[] = {350.0F, 600.0F, 900.0F, 1400.0F, 2200.0F};
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        Samples crowd = Synth::Noise(crowdLength, 80 + static_cast<std::uint32_t>(i));
        Synth::BandPass(crowd, bands[i] * 0.8F, bands[i] * 1.15F, 1.8F);
        Synth::Tremolo(crowd, 3.0F + static_cast<float>(i) * 1.7F, 0.25F);
        Synth::Envelope(crowd, 0.5F, 0.4F, 0.8F, 1.4F);
        Synth::Mix(out, crowd, 0.1F, 0.5F);
    }
    Synth::Normalize(out, 0.9F);
    return out;
}

// A note of a jingle: a bright square lead with a soft sine under it.
void Play(Samples& out, int semitone, float at, float length, float gain = 1.0F) {
    Samples lead = Synth::Tone(length, Note(semitone), Note(semitone), Wave::Square);
    Synth::LowPass(lead, 2500.0F, 1200.0F, 0.8F);
    Samples body = Synth::Tone(length, Note(semitone - 12), Note(semitone - 12), Wave::Triangle);
    Synth::Mix(lead, body, 0.0F, 0.6F);
    Synth::Envelope(lead, 0.01F, 0.08F, 0.6F, std::min(0.1F, length / 3.0F));
    Synth::Mix(out, lead, at, 0.3F * gain);
}

void Bass(Samples& out, int semitone, float at, float length) {
    Samples bass = Synth::Tone(length, Note(semitone), Note(semitone), Wave::Triangle);
    Synth::Envelope(bass, 0.01F, 0.1F, 0.7F, 0.08F);
    Synth::Mix(out, bass, at, 0.35F);
}

// Two bars in C major at 150 beats a minute that join end to start, for looping.
Samples Win() {
    const float beat = 0.4F;
    Samples out(Synth::SampleCount(8.0F * beat));
    const int melody[] = {3, 7, 10, 15, 14, 10, 12, 15};
    for (int i = 0; i < 8; ++i) {
        Play(out, melody[i], beat * static_cast<float>(i), beat * 0.9F);
    }
    const int roots[] = {-21, -21, -16, -16, -19, -19, -14, -14};
    for (int i = 0; i < 8; ++i) {
        Bass(out, roots[i], beat * static_cast<float>(i), beat * 0.8F);
    }
    out.resize(Synth::SampleCount(8.0F * beat));
    Synth::Normalize(out, 0.7F);
    return out;
}

// The sad trombone: four notes down, the last one long and wobbling.
Samples Lose() {
    Samples out;
    const int notes[] = {-14, -15, -16, -17};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const float length = last ? 1.2F : 0.38F;
        Samples voice = Synth::Tone(length, Note(notes[i]), Note(notes[i]) * (last ? 0.97F : 1.0F),
                                    Wave::Saw, last ? 6.0F : 1.0F, last ? 6.0F : 4.0F);
        Synth::LowPass(voice, 700.0F, last ? 350.0F : 600.0F, 1.5F);
        Synth::Envelope(voice, 0.04F, 0.1F, 0.8F, last ? 0.5F : 0.08F);
        Synth::Mix(out, voice, 0.4F * static_cast<float>(i));
    }
    Synth::Normalize(out, 0.7F);
    return out;
}

// Neither joy nor sorrow: a question and a shrug.
Samples Tie() {
    Samples out;
    Play(out, 3, 0.0F, 0.3F);
    Play(out, 7, 0.3F, 0.3F);
    Play(out, 5, 0.6F, 0.7F);
    Bass(out, -21, 0.0F, 0.6F);
    Bass(out, -23, 0.6F, 0.7F);
    Synth::Normalize(out, 0.65F);
    return out;
}

// The home side's effects. A tap: a short bright blip; the return tap falls instead of rising.
Samples Tap(float fromHz, float toHz) {
    Samples out = Synth::Tone(0.12F, fromHz, toHz, Wave::Triangle);
    Synth::Envelope(out, 0.003F, 0.03F, 0.4F, 0.06F);
    Synth::Normalize(out, 0.6F);
    return out;
}

// A purchase: the till's two bright notes and the ring of coins.
Samples Buy() {
    Samples out;
    Play(out, 19, 0.0F, 0.09F);
    Play(out, 26, 0.08F, 0.28F);
    for (int i = 0; i < 5; ++i) {
        Samples coin =
            Synth::Tone(0.18F, Note(31 + i % 3), Note(31 + i % 3), Wave::Sine, 6.0F, 9.0F);
        Synth::Decay(coin, 0.18F);
        Synth::Mix(out, coin, 0.1F + 0.045F * static_cast<float>(i), 0.25F);
    }
    Synth::Normalize(out, 0.7F);
    return out;
}

// A refusal: two low buzzes, the second lower.
Samples Error() {
    Samples out;
    for (int i = 0; i < 2; ++i) {
        Samples buzz = Synth::Tone(0.14F, Note(-17 - 3 * i), Note(-17 - 3 * i), Wave::Square);
        Synth::LowPass(buzz, 900.0F, 700.0F, 0.9F);
        Synth::Envelope(buzz, 0.005F, 0.03F, 0.8F, 0.04F);
        Synth::Mix(out, buzz, 0.17F * static_cast<float>(i));
    }
    Synth::Normalize(out, 0.6F);
    return out;
}

// Putting something on: cloth swished and a soft click into place.
Samples Equip() {
    Samples out = Whoosh(0.18F, 900.0F, 3500.0F, 101);
    Samples click = Synth::Tone(0.06F, Note(15), Note(15), Wave::Triangle);
    Synth::Decay(click, 0.06F);
    Synth::Mix(out, click, 0.15F, 0.8F);
    Synth::Normalize(out, 0.6F);
    return out;
}

// A pop-up opening: a quick rising bubble.
Samples PopUp() {
    Samples out = Synth::Tone(0.12F, 500.0F, 1400.0F, Wave::Sine);
    Synth::Envelope(out, 0.005F, 0.04F, 0.5F, 0.05F);
    Synth::Normalize(out, 0.6F);
    return out;
}

// A row of dry ticks of noise around one pitch, `apart` seconds from one another.
Samples Ticks(int count, float apart, float seconds, float hz, std::uint32_t seed) {
    Samples out;
    for (int i = 0; i < count; ++i) {
        Samples tick = Synth::Noise(seconds, seed + static_cast<std::uint32_t>(i % 5));
        Synth::BandPass(tick, hz, hz, 3.0F);
        Synth::Decay(tick, seconds);
        Synth::Mix(out, tick, apart * static_cast<float>(i));
    }
    return out;
}

// The settings gear: two dry ticks.
Samples Gear() {
    Samples out = Ticks(2, 0.1F, 0.02F, 3000.0F, 110);
    Synth::Normalize(out, 0.6F);
    return out;
}

Samples Punch(float fromHz, std::uint32_t seed) {
    Samples out = Thump(fromHz, 50.0F, 0.18F, seed);
    Synth::Mix(out, Whoosh(0.12F, 600.0F, 2400.0F, seed + 1), 0.0F, 0.4F);
    Synth::Normalize(out, 0.75F);
    return out;
}

// A reel stopping: a wooden knock with a metal edge.
Samples Hit() {
    Samples out = Thump(300.0F, 120.0F, 0.12F, 121);
    Samples ring = Synth::Tone(0.15F, Note(20), Note(20), Wave::Sine);
    Synth::Decay(ring, 0.15F);
    Synth::Mix(out, ring, 0.0F, 0.2F);
    Synth::Normalize(out, 0.75F);
    return out;
}

// The slot machine's lever pulled: a ratchet of clicks and the spring's twang.
Samples Lever() {
    Samples out = Ticks(7, 0.035F, 0.015F, 2500.0F, 130);
    Samples spring = Synth::Tone(0.35F, 220.0F, 110.0F, Wave::Saw, 12.0F, 25.0F);
    Synth::LowPass(spring, 1500.0F, 500.0F, 2.0F);
    Synth::Decay(spring, 0.35F);
    Synth::Mix(out, spring, 0.25F, 0.5F);
    Synth::Normalize(out, 0.7F);
    return out;
}

// The reels turning, for the three seconds before the first stops: a fast even clatter.
Samples Reels() {
    const float seconds = 3.0F;
    Samples out = Ticks(54, 0.055F, 0.012F, 1800.0F, 140);
    out.resize(Synth::SampleCount(seconds));
    Synth::Normalize(out, 0.5F);
    return out;
}

// The rival search's sonar: a soft ping and its echo each second, two seconds that loop.
Samples Searching() {
    Samples out(Synth::SampleCount(2.0F));
    for (int i = 0; i < 2; ++i) {
        const float at = static_cast<float>(i);
        Samples ping = Synth::Tone(0.6F, Note(15), Note(14), Wave::Sine);
        Synth::Decay(ping, 0.6F);
        Synth::Mix(out, ping, at, 0.6F);
        Synth::Mix(out, ping, at + 0.25F, 0.2F);
    }
    out.resize(Synth::SampleCount(2.0F));
    Synth::Normalize(out, 0.5F);
    return out;
}

// The home screens' music: eight bars at 120 beats a minute over I-vi-IV-V in C major, a
// plucked arpeggio and a soft lead over a bass and light drums. The tails that ring past the
// last bar are folded back onto the first, so that the tune joins end to start when it loops.
Samples MainTheme() {
    constexpr float kEighth = 0.25F;
    constexpr int kBars = 8;
    constexpr float kBar = 8.0F * kEighth;
    const std::size_t length = Synth::SampleCount(kBar * kBars);
    Samples out(length);
    // Each bar's chord as its root and the two notes above, in semitones from A4.
    const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    for (int bar = 0; bar < kBars; ++bar) {
        const int* chord = chords[bar % 4];
        const float start = kBar * static_cast<float>(bar);
        // The arpeggio climbs the chord and comes back, an eighth a note.
        const int steps[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            const float hz = Note(chord[steps[i]] + (i >= 4 ? 12 : 0));
            Samples pluck = Synth::Tone(0.4F, hz, hz, Wave::Triangle);
            Synth::Decay(pluck, 0.4F);
            Synth::Mix(out, pluck, start + kEighth * static_cast<float>(i), 0.12F);
        }
        for (const int beat : {0, 2}) {
            Samples bass = Synth::Tone(0.45F, Note(chord[0] - 12), Note(chord[0] - 12), Wave::Sine);
            Synth::Envelope(bass, 0.01F, 0.15F, 0.6F, 0.15F);
            Synth::Mix(out, bass, start + 2.0F * kEighth * static_cast<float>(beat), 0.45F);
            Synth::Mix(out, Thump(120.0F, 50.0F, 0.14F, 170), start + 2.0F * kEighth * beat, 0.3F);
        }
        for (const int beat : {1, 3}) {
            Samples snare = Synth::Noise(0.12F, 171);
            Synth::BandPass(snare, 1800.0F, 1500.0F, 1.2F);
            Synth::Decay(snare, 0.12F);
            Synth::Mix(out, snare, start + 2.0F * kEighth * static_cast<float>(beat), 0.12F);
        }
        for (int i = 0; i < 8; ++i) {
            Samples hat = Synth::Noise(0.03F, 172 + static_cast<std::uint32_t>(i % 3));
            Synth::HighPass(hat, 7000.0F);
            Synth::Decay(hat, 0.03F);
            Synth::Mix(out, hat, start + kEighth * static_cast<float>(i),
                       i % 2 == 0 ? 0.05F : 0.03F);
        }
    }
    // The lead: its start and length in eighths, and its note.
    const struct {
        int at;
        int eighths;
        int note;
    } melody[] = {{0, 2, 7},   {2, 1, 10},  {3, 1, 7},   {4, 2, 5},   {6, 2, 3},   {8, 1, 3},
                  {9, 1, 7},   {10, 2, 12}, {12, 3, 10}, {15, 1, 7},  {16, 2, 8},  {18, 2, 12},
                  {20, 1, 10}, {21, 1, 8},  {22, 2, 7},  {24, 3, 5},  {27, 1, 7},  {28, 2, 5},
                  {30, 2, 2},  {32, 2, 10}, {34, 1, 7},  {35, 1, 10}, {36, 2, 15}, {38, 2, 14},
                  {40, 3, 12}, {43, 1, 10}, {44, 4, 7},  {48, 1, 8},  {49, 1, 12}, {50, 2, 15},
                  {52, 2, 12}, {54, 2, 8},  {56, 4, 10}, {60, 2, 5},  {62, 2, 2}};
    for (const auto& note : melody) {
        const float seconds = kEighth * static_cast<float>(note.eighths);
        Samples lead =
            Synth::Tone(seconds, Note(note.note), Note(note.note), Wave::Square, 3.0F, 5.5F);
        Synth::LowPass(lead, 1800.0F, 1100.0F, 0.7F);
        Samples body = Synth::Tone(seconds, Note(note.note), Note(note.note), Wave::Sine);
        Synth::Mix(lead, body, 0.0F, 0.8F);
        Synth::Envelope(lead, 0.015F, 0.1F, 0.55F, std::min(0.12F, seconds / 3.0F));
        Synth::Mix(out, lead, kEighth * static_cast<float>(note.at), 0.16F);
    }
    for (std::size_t i = length; i < out.size(); ++i) {
        out[i - length] += out[i];
    }
    out.resize(length);
    Synth::Normalize(out, 0.55F);
    return out;
}

const std::map<std::string_view, std::function<Samples()>>& Makers() {
    static const std::map<std::string_view, std::function<Samples()>> makers = {
        {"kick", Kick},
        {"chuteFuerte", PowerShot},
        {"push", Push},
        {"sprint", Sprint},
        {"muro", Wall},
        {"teletransporte", Teleport},
        {"iman", [] { return Magnet(110.0F, 9.0F, 91); }},
        {"imanPorteria", [] { return Magnet(73.0F, 5.0F, 92); }},
        {"goal", Goal},
        {"referee", Referee},
        {"buscando", Searching},
        {"clock", Clock},
        {"win", Win},
        {"lose", Lose},
        {"tie", Tie},
        {"button_tap", [] { return Tap(900.0F, 1300.0F); }},
        {"button_tapReturn", [] { return Tap(1200.0F, 700.0F); }},
        {"button_buy", Buy},
        {"error", Error},
        {"equipar", Equip},
        {"popUp", PopUp},
        {"settings", Gear},
        {"punch", [] { return Punch(140.0F, 151); }},
        {"punch2", [] { return Punch(110.0F, 153); }},
        {"hit", Hit},
        {"palanca", Lever},
        {"ruletas", Reels},
        {"musicaPrincipal", MainTheme},
    };
    return makers;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundEffects::Get(std::string_view name) {
    static std::map<std::string_view, std::shared_ptr<const engine::AudioClip>> made;
    const auto maker = Makers().find(name);
    if (maker == Makers().end()) {
        return nullptr;
    }
    auto& clip = made[maker->first];
    if (clip == nullptr) {
        auto fresh = std::make_shared<engine::AudioClip>();
        fresh->name = std::string(name);
        fresh->samples = maker->second();
        clip = std::move(fresh);
    }
    return clip;
}

const std::vector<std::string_view>& SoundEffects::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, maker] : Makers()) {
            all.push_back(name);
        }
        return all;
    }();
    return names;
}

}  // namespace shell
