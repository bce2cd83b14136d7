#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "match/Team.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"

namespace match {

// What happened in a match, counted for both sides from what the simulation reports: the
// positions after each tick and the kicks as they are given. It only reads, so counting never
// changes a decision, and a replay of the same ticks counts the same.
//
// A player touches the ball while their discs meet (within a small margin, since the solver
// leaves resting discs a hair apart) or when they kick it. The side of the last toucher has
// possession; a touch by another player of the same side completes a pass.
class MatchStats {
  public:
    struct Disc {
        std::uint32_t id = 0;
        Team side = Team::Left;
        sim::FixedVec2 position;
        sim::Fixed radius;
    };
    struct Side {
        int shots = 0;
        int shotsOnGoal = 0;
        int passes = 0;
        std::uint64_t possessionTicks = 0;

        bool operator==(const Side&) const = default;
    };
    // How near two discs count as touching, beyond their radii.
    static constexpr sim::Fixed kTouchMargin = sim::Fixed::FromRaw(sim::Fixed::kOneRaw / 20);
    // The player is too far from the ball to touch it, told cheaply; false when unsure.
    static bool FarFromTouching(const Disc& player, const Disc& ball);

    // One tick of play: the ball and every player on the pitch.
    void Observe(const Disc& ball, std::span<const Disc> players);
    // A kick of the ball by a player: a touch, and a shot. The ball's position and velocity are
    // those right after the kick; the shot is on goal when that straight line crosses the
    // attacked goal's line between its posts.
    void Kick(const Disc& by, sim::FixedVec2 ballPosition, sim::FixedVec2 ballVelocity,
              sim::FixedVec2 postTop, sim::FixedVec2 postBottom);
    // Where the user's player stands this tick; the distance run adds up from tick to tick.
    void UserAt(sim::FixedVec2 position);
    // A restart from the spot (the kick-off): nobody has touched the ball and the user's player
    // is carried to its place, which is no running.
    void Restart();

    const Side& Of(Team side) const { return sides_[Index(side)]; }
    // Percent of the possessed ticks, rounded; both sides make 100 once anyone touched the ball.
    int PossessionPercent(Team side) const;
    sim::Fixed UserDistance() const { return userDistance_; }
    // One line of the figures, the user's side first: "shots 3-0, on goal 2-0, passes 0-0,
    // possession 100%-0%, user ran 72 m".
    std::string Describe() const;

    bool operator==(const MatchStats&) const = default;

  private:
    static std::size_t Index(Team side) { return side == Team::Right ? 1 : 0; }
    void Touch(const Disc& by);

    std::array<Side, 2> sides_{};
    struct Toucher {
        std::uint32_t id = 0;
        Team side = Team::Left;

        bool operator==(const Toucher&) const = default;
    };
    std::optional<Toucher> last_;
    std::optional<sim::FixedVec2> userAt_;
    sim::Fixed userDistance_;
};

}  // namespace match
