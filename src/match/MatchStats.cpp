/*
 * Gathers a match's statistics from what the simulation reports: Observe counts ticks and
 * possession, Kick judges shots, and UserAt adds up the distance run. Observe and Kick both pass
 * through Touch, which remembers the last player on the ball; possession and passes follow from
 * that memory. The tick count that Observe advances is also the clock by which Kick tells a new
 * attempt from a repeated one.
 */
#include "match/MatchStats.hpp"

#include <cmath>
#include <cstdint>

namespace match {

void MatchStats::Observe(const Disc& ball, std::span<const Disc> players) {
    // The nearest of the players touching the ball, so that a scramble goes to one of them.
    const Disc* nearest = nullptr;
    sim::Fixed nearestGap;
    for (const Disc& player : players) {
        if (FarFromTouching(player, ball)) {
            continue;
        }
        // The gap runs from rim to rim, so it is negative when the discs overlap. On equal gaps
        // the earlier player in the list keeps the touch.
        const sim::Fixed gap =
            sim::FixedVec2::Distance(player.position, ball.position) - player.radius - ball.radius;
        if (gap <= kTouchMargin && (nearest == nullptr || gap < nearestGap)) {
            nearest = &player;
            nearestGap = gap;
        }
    }
    if (nearest != nullptr) {
        Touch(*nearest);
    }
    // Possession stays with the last toucher's side while the ball rolls free; before the first
    // touch the tick goes to neither side.
    if (last_) {
        ++sides_[Index(last_->side)].possessionTicks;
    }
    ++ticks_;
}

void MatchStats::Kick(const Disc& by, sim::FixedVec2 ballPosition, sim::FixedVec2 ballVelocity,
                      const Goal& attacked) {
    // Comes before the shot tests, so a kick that is no shot still counts for passes and
    // possession.
    Touch(by);
    // Signed: with the goal's line at 20 and the ball at 30 it is -10, and only a negative x
    // velocity heads for it.
    const sim::Fixed towards = attacked.postTop.x - ballPosition.x;
    // Heading for the goal's line at all, from near enough.
    if (ballVelocity.x == sim::Fixed() ||
        (towards > sim::Fixed()) != (ballVelocity.x > sim::Fixed()) ||
        sim::Fixed::Abs(towards) > attacked.reach) {
        return;
    }
    // The line crosses the goal's line at ball.y + v.y * towards / v.x. Times |v.x|, which keeps
    // a kick nearly along the line from a quotient out of range: v.y * |towards|.
    const sim::Fixed speedTowards = sim::Fixed::Abs(ballVelocity.x);
    // With the ball at (0, 0), velocity (10, 2) and the goal's line at 20, this is 2 * 20 = 40.
    // Bounds of -3 and 3 become -30 and 30, so the kick misses them, as its true crossing at y = 4
    // does.
    const sim::Fixed across = ballVelocity.y * sim::Fixed::Abs(towards);
    const auto crossesBetween = [&](sim::Fixed a, sim::Fixed b) {
        const sim::Fixed low = a < b ? a : b;
        const sim::Fixed high = a < b ? b : a;
        return (low - ballPosition.y) * speedTowards <= across &&
               across <= (high - ballPosition.y) * speedTowards;
    };
    const sim::Fixed middle = (attacked.postTop.y + attacked.postBottom.y) / sim::Fixed(2);
    if (!crossesBetween(middle - attacked.endLineHalfWidth, middle + attacked.endLineHalfWidth)) {
        return;
    }
    Side& side = sides_[Index(by.side)];
    const auto [found, first] = attempts_.try_emplace(by.id);
    Attempt& attempt = found->second;
    // Attempts are kept per player. Each further shot moves lastShotTick on, so a run of close
    // kicks stays one attempt however long it lasts.
    if (first || ticks_ - attempt.lastShotTick >= kSameAttemptTicks) {
        ++side.shots;
        attempt.onGoal = false;
    }
    attempt.lastShotTick = ticks_;
    // A later kick of the same attempt can still put it on goal, but it is counted there once.
    if (!attempt.onGoal && crossesBetween(attacked.postTop.y, attacked.postBottom.y)) {
        ++side.shotsOnGoal;
        attempt.onGoal = true;
    }
}

void MatchStats::UserAt(sim::FixedVec2 position) {
    if (userAt_) {
        userDistance_ += sim::FixedVec2::Distance(*userAt_, position);
    }
    userAt_ = position;
}

// Forgets only what links one moment to the next, so that no pass, attempt or distance spans the
// break. The totals and the tick count stay.
void MatchStats::Restart() {
    last_.reset();
    attempts_.clear();
    userAt_.reset();
}

int MatchStats::PossessionPercent(Team side) const {
    const std::uint64_t left = sides_[0].possessionTicks;
    const std::uint64_t total = left + sides_[1].possessionTicks;
    if (total == 0) {
        return 0;
    }
    // Only the left share is rounded and the right takes the rest, so the two add up to 100: 1
    // tick against 2 gives 33 and 67.
    const auto leftPercent = static_cast<int>(
        std::llround(100.0 * static_cast<double>(left) / static_cast<double>(total)));
    return side == Team::Left ? leftPercent : 100 - leftPercent;
}

std::string MatchStats::Describe() const {
    const auto both = [](const std::string& name, auto left, auto right, const char* unit = "") {
        return name + " " + std::to_string(left) + unit + "-" + std::to_string(right) + unit;
    };
    return both("shots", sides_[0].shots, sides_[1].shots) + ", " +
           both("on goal", sides_[0].shotsOnGoal, sides_[1].shotsOnGoal) + ", " +
           both("passes", sides_[0].passes, sides_[1].passes) + ", " +
           both("possession", PossessionPercent(Team::Left), PossessionPercent(Team::Right), "%") +
           ", user ran " + std::to_string(userDistance_.FloorToInt()) + " m";
}

void MatchStats::Touch(const Disc& by) {
    // A pass needs two different players of one side in succession; an opponent's touch between
    // them replaces last_ and breaks it.
    if (last_ && last_->id != by.id && last_->side == by.side) {
        ++sides_[Index(by.side)].passes;
    }
    last_ = Toucher{by.id, by.side};
}

}  // namespace match
