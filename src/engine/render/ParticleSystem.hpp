#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/Sprite.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace engine {

// A spray of particles (confetti, rain, snow, sparks), simulated here on game time with the
// engine's random source, so that a seeded run repeats; the front-end draws the live ones. One
// cycle lasts `duration` seconds, emitting `emissionRate` particles a second plus the bursts;
// a looping system starts a new cycle at the end of each. Particles leave within `spread`
// degrees around the object's up direction (+y turned by its rotation), from a random point of
// an area `shapeSize` wide and high centred on the object, and stay where they were emitted in
// the world.
class ParticleSystem : public Component {
  public:
    struct Particle {
        Vector3 position{};
        Vector3 velocity{};
        float age = 0.0F;
        float lifetime = 1.0F;
        float size = 1.0F;
        Color color{};
    };
    struct Burst {
        // Seconds into the cycle.
        float time = 0.0F;
        int count = 0;
    };
    // A value drawn uniformly between two bounds for each particle.
    struct Range {
        float min = 0.0F;
        float max = 0.0F;
    };

    float duration = 5.0F;
    bool looping = true;
    // Plays whenever the object becomes active.
    bool playOnAwake = true;
    Range startLifetime{5.0F, 5.0F};
    Range startSpeed{5.0F, 5.0F};
    Range startSize{1.0F, 1.0F};
    Color startColor = Color::White();
    // The colour particles turn into by the end of their life; none keeps the start colour.
    std::optional<Color> endColor;
    // In units of 9.81 per second squared, pulling towards -y.
    float gravityModifier = 0.0F;
    float emissionRate = 10.0F;
    std::vector<Burst> bursts;
    float spread = 0.0F;
    Vector2 shapeSize;
    int maxParticles = 1000;
    // A looping system starts as though it had already run one whole cycle, so that rain is
    // already falling when the scene comes into view.
    bool prewarm = false;
    // Drawn with this picture, tinted by the particle's colour; without one, as a square.
    std::shared_ptr<const Sprite> sprite;
    // Seconds of the particle's motion its streak reaches back over, as rain is drawn; 0 draws
    // it round its point.
    float velocityStretch = 0.0F;

    // Starts a new cycle from its beginning (particles already out live on).
    void Play();
    // Stops at once; the particles out live their lives, unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits particles at once.
    void Emit(int count);
    // Runs the system for a time as a frame would.
    void Simulate(float seconds);

    // From Play until Stop, or until a cycle that does not loop has ended and its particles
    // have died.
    bool isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }
    bool isEmitting() const { return playing_ && emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Age(float seconds);
    // The steady emission and the bursts of the part [from, to) of the cycle.
    void EmitOver(float from, float to);

    std::vector<Particle> particles_;
    float time_ = 0.0F;
    float emissionDebt_ = 0.0F;
    bool playing_ = false;
    bool emitting_ = false;
    // A prewarmed cycle that has not yet run its first cycle.
    bool cold_ = false;
};

}  // namespace engine
