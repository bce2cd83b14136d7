#pragma once

// The pitch both physics benchmarks build: walls around a 40 by 20 pitch, four posts, two goal
// triggers, twelve players chasing the ball and a kick-off from the centre every ten seconds.
struct PitchLayout {
    static constexpr double kHalfLength = 20.0;
    static constexpr double kHalfWidth = 10.0;
    static constexpr double kGoalX = 19.0;
    static constexpr double kGoalHalfLength = 1.0;
    static constexpr double kGoalHalfWidth = 3.0;
    static constexpr double kPostX = 18.0;
    static constexpr double kPostY = 3.0;
    static constexpr double kPostRadius = 0.2;

    static constexpr int kPlayers = 12;
    static constexpr double kPlayerRadius = 0.8;
    static constexpr double kPlayerMass = 50.0;
    static constexpr double kPlayerDamping = 5.0;
    static constexpr double kPlayerPush = 2000.0;  // force toward the ball
    static constexpr double kFriction = 0.4;

    static constexpr double kBallRadius = 0.5;
    static constexpr double kBallMass = 2.0;
    static constexpr double kBallDamping = 0.5;
    static constexpr double kBallBounciness = 0.6;
    static constexpr double kKickOff = 190.0;  // impulse on the ball at each kick-off
    static constexpr int kTicksBetweenKickOffs = 500;
    static constexpr double kTick = 0.02;

    // Two rows of six, each side in its own half.
    static double PlayerX(int i) { return (i < kPlayers / 2 ? -1.0 : 1.0) * (4.0 + 3.0 * (i % 3)); }
    static double PlayerY(int i) { return -7.5 + 3.0 * ((i / 3) % 2) + 5.0 * (i % 2) + (i % 3); }
    // Alternating sides, slightly off the axis so the ball does not run along it forever.
    static int KickOffSide(long tick) { return (tick / kTicksBetweenKickOffs) % 2 == 0 ? 1 : -1; }
};
