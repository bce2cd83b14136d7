#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "match/Team.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/WideMath.hpp"

namespace match {

// What happened in a match, counted for both sides from what the simulation reports: the
// positions after each tick and the kicks as they are given. It only reads, so counting never
// changes a decision, and a replay of the same ticks counts the same.
//
// A player touches the ball while their discs meet (within a small margin, since the solver
// leaves resting discs a hair apart) or when they kick it. The side of the last toucher has
// possession; a touch by another player of the same side completes a pass.
//
// A shot is an attempt at goal: a kick in the attacking half (no farther from the attacked goal's
// line than half the pitch's length) whose ball, on its straight line just after the kick, heads
// for that goal's end line and reaches it within the pitch's width. It is on goal when that line
// reaches the goal between its posts. A touch that sends the ball sideways or back, and a long
// ball from the own half, are no shots. A player's shots less than half a second apart are one
// attempt, on goal if any of them is: a scramble against a defender or a wall is one shot, not
// one for every tick the ball is kicked at goal.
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
    // The goal a side attacks, from what the pitch gives.
    struct Goal {
        sim::FixedVec2 postTop;
        sim::FixedVec2 postBottom;
        // Half the end line, about the goal's middle: the pitch's half-width.
        sim::Fixed endLineHalfWidth;
        // How far from the goal's line a shot may come: the pitch's half-length.
        sim::Fixed reach;
    };
    // How near two discs count as touching, beyond their radii.
    static constexpr sim::Fixed kTouchMargin = sim::Fixed::FromRaw(sim::Fixed::kOneRaw / 20);
    // Shots of one player fewer ticks apart than this are the same attempt: half a second of the
    // match's 50 ticks a second.
    static constexpr std::uint64_t kSameAttemptTicks = 25;
    // The player is too far from the ball to touch it, told cheaply; false when unsure. Inline:
    // the tick asks it of every player.
    static bool FarFromTouching(const Disc& player, const Disc& ball) {
        // Most players are far from the ball, and the square of the distance tells so without
        // its root: with the distance d the floor of the root of the square s,
        // s >= (reach + 1)^2 gives d > reach, so the gap d - radii exceeds the margin. Radii out
        // of the ordinary (negative ones read as huge) are left to the distance itself.
        constexpr std::uint64_t kLargestRadius = std::uint64_t{1} << 60;
        const auto a = static_cast<std::uint64_t>(player.radius.Raw());
        const auto b = static_cast<std::uint64_t>(ball.radius.Raw());
        if (a > kLargestRadius || b > kLargestRadius) {
            return false;
        }
        const std::uint64_t dx = sim::Fixed::AbsRaw(player.position.x - ball.position.x);
        const std::uint64_t dy = sim::Fixed::AbsRaw(player.position.y - ball.position.y);
        const std::uint64_t beyond = static_cast<std::uint64_t>(kTouchMargin.Raw()) + a + b + 1;
        // One leg alone as long as the reach tells it too. Legs are at most 2^63 and the reach
        // below 2^62, so the sum of the squares cannot wrap.
        if (dx >= beyond || dy >= beyond) {
            return true;
        }
        const sim::wide::UInt128 wideX = dx;
        const sim::wide::UInt128 wideY = dy;
        const sim::wide::UInt128 wideBeyond = beyond;
        return wideX * wideX + wideY * wideY >= wideBeyond * wideBeyond;
    }

    // One tick of play: the ball and the players on the pitch. Those FarFromTouching it may be
    // left out, since they touch nothing.
    void Observe(const Disc& ball, std::span<const Disc> players);
    // A kick of the ball by a player: a touch, and a shot when it is aimed as one. The ball's
    // position and velocity are those right after the kick.
    void Kick(const Disc& by, sim::FixedVec2 ballPosition, sim::FixedVec2 ballVelocity,
              const Goal& attacked);
    // Where the user's player stands this tick; the distance run adds up from tick to tick.
    void UserAt(sim::FixedVec2 position);
    // A restart from the spot (the kick-off): nobody has touched the ball, no attempt goes on,
    // and the user's player is carried to its place, which is no running.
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
    struct Attempt {
        std::uint64_t lastShotTick = 0;
        bool onGoal = false;

        bool operator==(const Attempt&) const = default;
    };
    // Each player's latest attempt, by the player's id.
    std::map<std::uint32_t, Attempt> attempts_;
    std::uint64_t ticks_ = 0;
    std::optional<sim::FixedVec2> userAt_;
    sim::Fixed userDistance_;
};

}  // namespace match
