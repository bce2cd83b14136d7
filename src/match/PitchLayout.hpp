#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.hpp"

namespace match {

// The pitch of the "Game" scene as the designers lay it out in data/pitch.json: walls, goals with
// their posts and triggers, the bodies of the ball and of the players, spawn points, corners,
// the tutorial zone, the camera's limits and the zones the computer players claim. Positions
// are world units, x along the pitch and y across it.
class PitchLayout {
  public:
    struct Segment {
        engine::Vector2 from;
        engine::Vector2 to;
    };
    struct Box {
        engine::Vector2 center;
        engine::Vector2 halfExtents;
    };
    struct Body {
        float radius = 0.5F;
        float mass = 1.0F;
        float damping = 0.0F;
        float friction = 0.4F;
        float bounciness = 0.0F;
    };
    struct Goal {
        std::string tag;
        // The goal's reference point, in the middle of its line.
        engine::Vector2 reference;
        // Top post, then bottom post.
        std::array<engine::Vector2, 2> posts;
        float postRadius = 0.3F;
        std::vector<Segment> frame;
        float frameRadius = 0.2F;
        Box trigger;
    };

    // A file that is not such a layout.
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    engine::Vector2 halfSize;
    std::vector<Segment> walls;
    float wallRadius = 0.5F;
    float wallFriction = 0.2F;
    float wallBounciness = 0.0F;
    Goal leftGoal;
    Goal rightGoal;
    engine::Vector2 ballStart;
    Body ball;
    Body player;
    Body bot;
    std::vector<engine::Vector2> leftSpawnPoints;
    std::vector<engine::Vector2> rightSpawnPoints;
    std::vector<engine::Vector2> multiplySpawnPoints;
    engine::Vector2 dailyRespawn;
    engine::Vector2 centerOfField;
    engine::Vector2 leftBotCorner;
    engine::Vector2 rightBotCorner;
    Box tutorialZone;
    engine::Vector2 abajoIzquierda;
    engine::Vector2 abajoDerecha;
    engine::Vector2 arribaDerecha;
    float cameraSize = 18.0F;
    float followSize = 11.0F;
    float stoppageSize = 18.0F;
    std::vector<engine::Vector2> leftZones;
    std::vector<engine::Vector2> rightZones;

    static constexpr const char* kResourcePath = "pitch";

    static PitchLayout Parse(std::string_view json);
    // The packaged layout; throws Error when it is missing or malformed.
    static PitchLayout Load();
};

}  // namespace match
