/*
 * Moves, fades and removes the live particles, then emits new ones for the stretch of the cycle
 * that a step covers. Update drives Simulate only while the engine is watched; otherwise the
 * system stands still. Simulate ages first, so new particles keep their starting position until
 * the next step, and ageing goes on after emission has ended. Play resets the cycle clock and the
 * emission debt carried between steps.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace engine {

namespace {

constexpr float kGravity = 9.81F;

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop(true);
}

void ParticleSystem::Update() {
    if (!Engine::Current().watched) {
        return;
    }
    if (cold_) {
        // Only once somebody watches: a match nobody sees never pays for the warm-up.
        cold_ = false;
        constexpr float kStep = 1.0F / 30.0F;
        // A duration of 5 takes about 150 steps, which age the particles too, so the early ones
        // have already travelled or died.
        for (float t = 0.0F; t < duration; t += kStep) {
            Simulate(kStep);
        }
    }
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0F;
    emissionDebt_ = 0.0F;
    cold_ = prewarm && looping;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Emit(int count) {
    RandomSource& random = Engine::Current().effectsRandom();
    const Vector3 origin = transform().position();
    // Up, turned by the object's rotation, give or take half the spread.
    const float up = transform().rotation() + 90.0F;
    // Particles over the cap are dropped, not owed to a later step.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        const float degrees = up + random.Range(-spread / 2.0F, spread / 2.0F);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
        const float speed = random.Range(startSpeed.min, startSpeed.max);
        p.position = origin + Vector3{random.Range(-shapeSize.x / 2.0F, shapeSize.x / 2.0F),
                                      random.Range(-shapeSize.y / 2.0F, shapeSize.y / 2.0F), 0.0F};
        p.velocity = Vector3{std::cos(radians), std::sin(radians), 0.0F} * speed;
        p.lifetime = random.Range(startLifetime.min, startLifetime.max);
        p.size = random.Range(startSize.min, startSize.max);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Age(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y -= gravityModifier * kGravity * seconds;
        p.position = p.position + p.velocity * seconds;
        if (endColor) {
            // A lifetime of zero counts as fully faded instead of dividing by zero.
            const float t = p.lifetime > 0.0F ? std::min(1.0F, p.age / p.lifetime) : 1.0F;
            p.color = Color{Mix(startColor.r, endColor->r, t), Mix(startColor.g, endColor->g, t),
                            Mix(startColor.b, endColor->b, t), Mix(startColor.a, endColor->a, t)};
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitOver(float from, float to) {
    // Carries fractions of a particle between steps: at a rate of 10, steps of 0.04 seconds add
    // 0.4 each, so the third reaches 1.2, emits one and leaves 0.2.
    emissionDebt_ += emissionRate * (to - from);
    const float whole = std::floor(emissionDebt_);
    emissionDebt_ -= whole;
    Emit(static_cast<int>(whole));
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    Age(seconds);
    if (!isEmitting() || seconds <= 0.0F) {
        return;
    }
    // Each stretch of the cycle [from, to) emits once, so a burst fires once per cycle however
    // the frames fall.
    float from = time_;
    float to = time_ + seconds;
    for (;;) {
        EmitOver(from, std::min(to, duration));
        if (to < duration) {
            time_ = to;
            return;
        }
        // Without the duration test, a looping cycle of zero length would never shorten `to` and
        // the loop would not end.
        if (!looping || duration <= 0.0F) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        // The rest of the step runs on into the next cycle: at 4.9 of 5 seconds, a step of 0.3
        // emits over [4.9, 5) and then [0, 0.2).
        from = 0.0F;
        to -= duration;
    }
}

}  // namespace engine
