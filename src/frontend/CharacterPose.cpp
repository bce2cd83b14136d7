#include "frontend/CharacterPose.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace frontend {

namespace {

using Pose = CharacterPose;
using Limb = CharacterPose::Limb;
using Move = std::function<Pose(float phase)>;

constexpr float kTwoPi = 2.0F * std::numbers::pi_v<float>;

// A wave over one pass (or several): sin and cos of a fraction of a turn.
float S(float phase, float times = 1.0F) {
    return std::sin(kTwoPi * phase * times);
}
float C(float phase, float times = 1.0F) {
    return std::cos(kTwoPi * phase * times);
}
// 0 to 1 and back once a pass, smoothly.
float Swell(float phase, float times = 1.0F) {
    return 0.5F - 0.5F * C(phase, times);
}
// A hop: up and down on each beat, never below the ground.
float Hop(float phase, float times, float height) {
    return height * std::abs(S(phase, times * 0.5F));
}
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

Pose Idle(float p) {
    Pose pose;
    pose.leftArm = {8.0F + 2.0F * S(p), 4.0F};
    pose.rightArm = {8.0F + 2.0F * S(p), 4.0F};
    pose.lift = 0.004F * Swell(p);
    return pose;
}

const std::map<std::string_view, Move>& Moves() {
    static const std::map<std::string_view, Move> moves = {
        {"Idle", Idle},
        // Clapping in front of the chest, twice a pass, bouncing on the knees.
        {"Aplauso",
         [](float p) {
             Pose pose;
             const float clap = std::abs(S(p, 2.0F));
             pose.leftArm = {-10.0F + 25.0F * clap, -105.0F + 30.0F * clap};
             pose.rightArm = pose.leftArm;
             pose.leftLeg = {6.0F, 8.0F * clap};
             pose.rightLeg = pose.leftLeg;
             pose.mouth = 0.8F;
             return pose;
         }},
        // A full turn on the spot with the arms out like wings.
        {"Girovan",
         [](float p) {
             Pose pose;
             pose.turn = C(p);
             pose.leftArm = {95.0F, 10.0F * S(p, 2.0F)};
             pose.rightArm = {95.0F, -10.0F * S(p, 2.0F)};
             pose.lift = Hop(p, 1.0F, 0.03F);
             pose.mouth = 0.5F;
             return pose;
         }},
        // A kiss blown from the lips out to the crowd, the other hand on the hip.
        {"Kiss",
         [](float p) {
             Pose pose;
             const float out = Swell(p);
             pose.rightArm = {Mix(25.0F, 120.0F, out), Mix(-150.0F, -10.0F, out)};
             pose.leftArm = {35.0F, -115.0F};
             pose.headTilt = Mix(10.0F, -8.0F, out);
             pose.eyesClosed = out < 0.3F;
             return pose;
         }},
        // The jig: arms stiff at the sides, heels kicked out in turn, springing.
        {"Irlandes",
         [](float p) {
             Pose pose;
             pose.leftArm = {3.0F, 0.0F};
             pose.rightArm = {3.0F, 0.0F};
             const float kick = S(p);
             pose.leftLeg = {std::max(0.0F, kick) * 35.0F, std::max(0.0F, kick) * 50.0F};
             pose.rightLeg = {std::max(0.0F, -kick) * 35.0F, std::max(0.0F, -kick) * 50.0F};
             pose.lift = Hop(p, 2.0F, 0.04F);
             return pose;
         }},
        // Hands rolling over each other in front, one knee then the other.
        {"Asereje",
         [](float p) {
             Pose pose;
             pose.leftArm = {-20.0F + 35.0F * S(p, 2.0F), -90.0F};
             pose.rightArm = {-20.0F - 35.0F * S(p, 2.0F), -90.0F};
             pose.leftLeg = {10.0F * std::max(0.0F, S(p)), 30.0F * std::max(0.0F, S(p))};
             pose.rightLeg = {10.0F * std::max(0.0F, -S(p)), 30.0F * std::max(0.0F, -S(p))};
             pose.shift = 0.02F * S(p);
             return pose;
         }},
        // High kicks to each side from a guard.
        {"kunfu",
         [](float p) {
             Pose pose;
             const float left = std::max(0.0F, S(p));
             const float right = std::max(0.0F, -S(p));
             pose.leftArm = {60.0F, -110.0F};
             pose.rightArm = {40.0F, -120.0F};
             pose.leftLeg = {85.0F * left, -10.0F * left};
             pose.rightLeg = {85.0F * right, -10.0F * right};
             pose.lean = 14.0F * (left - right);
             pose.mouth = 0.6F;
             return pose;
         }},
        // The floss: both arms swing together past the hips while the hips go the other way.
        {"HiloDental",
         [](float p) {
             Pose pose;
             const float swing = S(p);
             pose.leftArm = {20.0F + 28.0F * swing, 0.0F};
             pose.rightArm = {20.0F - 28.0F * swing, 0.0F};
             pose.shift = -0.04F * swing;
             pose.lean = 6.0F * swing;
             return pose;
         }},
        // Windmilling arms, one after the other, bobbing.
        {"Vortik",
         [](float p) {
             Pose pose;
             pose.leftArm = {std::fmod(p * 360.0F, 360.0F) - 180.0F, 0.0F};
             pose.rightArm = {std::fmod(p * 360.0F + 180.0F, 360.0F) - 180.0F, 0.0F};
             pose.lift = Hop(p, 2.0F, 0.02F);
             pose.headTilt = 10.0F * S(p);
             return pose;
         }},
        // Drawing a bow: one arm out, the other pulling the string back, then letting go.
        {"Arquero",
         [](float p) {
             Pose pose;
             const float draw = std::min(1.0F, p * 1.6F);
             pose.rightArm = {90.0F, 0.0F};
             pose.leftArm = {Mix(-60.0F, 90.0F, draw), Mix(-20.0F, -160.0F, draw)};
             pose.leftLeg = {18.0F, 0.0F};
             pose.rightLeg = {18.0F, 0.0F};
             pose.lean = -8.0F * draw;
             pose.eyesClosed = draw > 0.6F && p < 0.62F;
             return pose;
         }},
        // Riding a horse: wrists crossed on the reins, hopping from foot to foot.
        {"Caballero",
         [](float p) {
             Pose pose;
             pose.leftArm = {-25.0F, -75.0F + 10.0F * S(p, 2.0F)};
             pose.rightArm = {-25.0F, -75.0F - 10.0F * S(p, 2.0F)};
             pose.leftLeg = {12.0F, 45.0F * std::max(0.0F, S(p))};
             pose.rightLeg = {12.0F, 45.0F * std::max(0.0F, -S(p))};
             pose.lift = Hop(p, 2.0F, 0.03F);
             pose.shift = 0.02F * S(p);
             return pose;
         }},
        // Floating up cross-legged, palms open, eyes shut.
        {"Levitar",
         [](float p) {
             Pose pose;
             pose.lift = 0.18F * Swell(p);
             pose.leftLeg = {50.0F, -125.0F};
             pose.rightLeg = {50.0F, -125.0F};
             pose.leftArm = {60.0F, 40.0F};
             pose.rightArm = {60.0F, 40.0F};
             pose.eyesClosed = true;
             pose.headTilt = 4.0F * S(p);
             return pose;
         }},
        // Bounding as on a trampoline, arms flung up at the top, knees tucked.
        {"Trambol",
         [](float p) {
             Pose pose;
             const float up = std::abs(S(p, 0.5F));
             pose.lift = 0.3F * up;
             pose.leftArm = {Mix(20.0F, 170.0F, up), 0.0F};
             pose.rightArm = pose.leftArm;
             pose.leftLeg = {10.0F + 20.0F * up, -60.0F * up};
             pose.rightLeg = pose.leftLeg;
             pose.mouth = up;
             return pose;
         }},
        // Arms folded, leaning back, nodding, tapping a foot: too good for this.
        {"Sobrado",
         [](float p) {
             Pose pose;
             pose.leftArm = {-35.0F, -115.0F};
             pose.rightArm = {-30.0F, -120.0F};
             pose.lean = -5.0F;
             pose.headTilt = -12.0F + 8.0F * S(p, 2.0F);
             pose.rightLeg = {8.0F, 20.0F * std::max(0.0F, S(p, 2.0F))};
             return pose;
         }},
        // Spinning twice a pass with the arms up, pumping on the knees.
        {"Girovan2",
         [](float p) {
             Pose pose;
             pose.turn = C(p, 2.0F);
             pose.leftArm = {165.0F, 10.0F};
             pose.rightArm = {165.0F, 10.0F};
             pose.leftLeg = {14.0F, 25.0F * Swell(p, 2.0F)};
             pose.rightLeg = pose.leftLeg;
             return pose;
         }},
        // The disco point: up to the sky, down across the body, hips swaying.
        {"Fever",
         [](float p) {
             Pose pose;
             const float up = Swell(p);
             pose.rightArm = {Mix(-35.0F, 150.0F, up), 0.0F};
             pose.leftArm = {35.0F, -115.0F};
             pose.shift = 0.03F * S(p);
             pose.lean = -10.0F * up;
             pose.leftLeg = {16.0F, 0.0F};
             pose.rightLeg = {6.0F, 15.0F};
             return pose;
         }},
        // Flapping and hopping from side to side.
        {"Divertido",
         [](float p) {
             Pose pose;
             pose.leftArm = {90.0F + 60.0F * S(p, 2.0F), 40.0F * C(p, 2.0F)};
             pose.rightArm = {90.0F - 60.0F * S(p, 2.0F), -40.0F * C(p, 2.0F)};
             pose.shift = 0.06F * S(p);
             pose.lift = Hop(p, 2.0F, 0.05F);
             pose.mouth = 1.0F;
             return pose;
         }},
        // Hips circling a hula hoop, hands up.
        {"Holahop",
         [](float p) {
             Pose pose;
             pose.shift = 0.05F * S(p, 2.0F);
             pose.lean = -9.0F * S(p, 2.0F);
             pose.leftArm = {160.0F, 25.0F};
             pose.rightArm = {160.0F, 25.0F};
             pose.leftLeg = {10.0F, 10.0F * C(p, 2.0F)};
             pose.rightLeg = {10.0F, -10.0F * C(p, 2.0F)};
             return pose;
         }},
        // Fists pumped at the sky, jumping on every beat.
        {"Hype",
         [](float p) {
             Pose pose;
             const float pump = Swell(p, 2.0F);
             pose.leftArm = {Mix(120.0F, 170.0F, pump), Mix(-80.0F, 0.0F, pump)};
             pose.rightArm = {Mix(120.0F, 170.0F, 1.0F - pump), Mix(-80.0F, 0.0F, 1.0F - pump)};
             pose.lift = Hop(p, 2.0F, 0.06F);
             pose.mouth = 1.0F;
             return pose;
         }},
        // The L on the forehead, swaying, tongue out at the other side.
        {"Lose",
         [](float p) {
             Pose pose;
             pose.rightArm = {150.0F, -150.0F};
             pose.leftArm = {70.0F, 60.0F * Swell(p, 2.0F)};
             pose.shift = 0.03F * S(p);
             pose.headTilt = 10.0F * S(p);
             pose.mouth = 0.7F;
             return pose;
         }},
        // The L on the forehead with both hands, rocking forward and back.
        {"Loser",
         [](float p) {
             Pose pose;
             pose.rightArm = {150.0F, -150.0F};
             pose.leftArm = {150.0F, -150.0F};
             pose.lean = 8.0F * S(p, 2.0F);
             pose.leftLeg = {8.0F, 15.0F * Swell(p, 2.0F)};
             pose.rightLeg = pose.leftLeg;
             return pose;
         }},
        // Bouncing low, arms swinging down and up, head nodding to the beat.
        {"Hiphop",
         [](float p) {
             Pose pose;
             const float bounce = Swell(p, 2.0F);
             pose.leftLeg = {18.0F + 10.0F * bounce, 35.0F * bounce};
             pose.rightLeg = pose.leftLeg;
             pose.leftArm = {30.0F + 40.0F * bounce, 70.0F};
             pose.rightArm = {30.0F + 40.0F * (1.0F - bounce), 70.0F};
             pose.headTilt = 12.0F * S(p, 2.0F);
             return pose;
         }},
        // Everything at once at different speeds: head wobbling, arms going round.
        {"Loco",
         [](float p) {
             Pose pose;
             pose.leftArm = {90.0F + 80.0F * S(p, 3.0F), 60.0F * S(p, 5.0F)};
             pose.rightArm = {90.0F + 80.0F * C(p, 2.0F), 60.0F * C(p, 4.0F)};
             pose.headTilt = 20.0F * S(p, 4.0F);
             pose.lean = 10.0F * S(p, 1.0F);
             pose.lift = Hop(p, 3.0F, 0.04F);
             pose.mouth = Swell(p, 3.0F);
             return pose;
         }},
        // Making it rain: one hand flicks notes off the pile the other holds.
        {"Money",
         [](float p) {
             Pose pose;
             const float flick = Swell(p, 4.0F);
             pose.leftArm = {-5.0F, -95.0F};
             pose.rightArm = {95.0F + 25.0F * flick, -70.0F + 60.0F * flick};
             pose.headTilt = 6.0F * S(p, 2.0F);
             pose.mouth = 0.4F;
             return pose;
         }},
        // Stiff moves from one square pose to the next, four a pass.
        {"Robot",
         [](float p) {
             Pose pose;
             const int step = static_cast<int>(std::floor(p * 4.0F)) % 4;
             static const Limb left[] = {
                 {90.0F, 90.0F}, {90.0F, -90.0F}, {0.0F, 90.0F}, {90.0F, 0.0F}};
             static const Limb right[] = {
                 {90.0F, -90.0F}, {0.0F, 90.0F}, {90.0F, 90.0F}, {90.0F, 0.0F}};
             pose.leftArm = left[step];
             pose.rightArm = right[step];
             pose.headTilt = step % 2 == 0 ? 15.0F : -15.0F;
             pose.turn = step == 3 ? 0.6F : 1.0F;
             return pose;
         }},
        // Both arms raised with the hammer and brought down hard, knees giving on the blow.
        {"Hammer",
         [](float p) {
             Pose pose;
             const float raise = p < 0.7F ? p / 0.7F : 1.0F - (p - 0.7F) / 0.3F;
             pose.leftArm = {Mix(-20.0F, 175.0F, raise), 0.0F};
             pose.rightArm = pose.leftArm;
             pose.leftLeg = {14.0F, Mix(40.0F, 5.0F, raise)};
             pose.rightLeg = pose.leftLeg;
             pose.lean = -6.0F * raise;
             return pose;
         }},
        // The shuffle: legs wide, sliding side to side, arms pumping forward.
        {"HammerTime",
         [](float p) {
             Pose pose;
             pose.shift = 0.07F * S(p);
             pose.leftLeg = {30.0F + 10.0F * S(p), 35.0F};
             pose.rightLeg = {30.0F - 10.0F * S(p), 35.0F};
             pose.leftArm = {50.0F + 30.0F * S(p, 2.0F), -60.0F};
             pose.rightArm = {50.0F - 30.0F * S(p, 2.0F), -60.0F};
             pose.headTilt = -8.0F * S(p);
             return pose;
         }},
        // Up, up and away: one fist to the sky, the other on the hip, rising.
        {"Superhero",
         [](float p) {
             Pose pose;
             pose.rightArm = {178.0F, 0.0F};
             pose.leftArm = {40.0F, -120.0F};
             pose.lift = 0.2F * Swell(p);
             pose.leftLeg = {4.0F, 30.0F * Swell(p)};
             pose.lean = -4.0F;
             pose.mouth = 0.3F;
             return pose;
         }},
        // Beaten: head down, arms hanging, slow heavy breaths.
        {"perder1",
         [](float p) {
             Pose pose;
             pose.leftArm = {4.0F, 0.0F};
             pose.rightArm = {4.0F, 0.0F};
             pose.lean = 3.0F * S(p);
             pose.headTilt = 25.0F;
             pose.leftLeg = {4.0F, 12.0F};
             pose.rightLeg = pose.leftLeg;
             pose.eyesClosed = true;
             return pose;
         }},
        // Hands on the head in disbelief, shaking it.
        {"Perder2",
         [](float p) {
             Pose pose;
             pose.leftArm = {150.0F, -165.0F};
             pose.rightArm = {150.0F, -165.0F};
             pose.headTilt = 14.0F * S(p, 2.0F);
             pose.mouth = 0.9F;
             return pose;
         }},
        // Worn out: bent over, hands on the knees, panting.
        {"empate1cansao",
         [](float p) {
             Pose pose;
             pose.leftLeg = {14.0F, 35.0F};
             pose.rightLeg = pose.leftLeg;
             pose.leftArm = {-10.0F, 25.0F};
             pose.rightArm = pose.leftArm;
             pose.lean = 5.0F * S(p, 2.0F);
             pose.mouth = Swell(p, 2.0F);
             return pose;
         }},
        // A shrug: palms up, shoulders raised, head to one side.
        {"empate2",
         [](float p) {
             Pose pose;
             const float shrug = Swell(p);
             pose.leftArm = {Mix(20.0F, 45.0F, shrug), Mix(60.0F, 100.0F, shrug)};
             pose.rightArm = pose.leftArm;
             pose.headTilt = 15.0F * shrug;
             return pose;
         }},
        // The warm-up: jumping jacks, arms clapped over the head as the feet land apart, and
        // a roll of the neck on the way down.
        {"calienta",
         [](float p) {
             Pose pose;
             const float open = Swell(p, 2.0F);
             pose.leftArm = {Mix(12.0F, 158.0F, open), Mix(0.0F, 18.0F, open)};
             pose.rightArm = pose.leftArm;
             pose.leftLeg = {Mix(4.0F, 22.0F, open), 0.0F};
             pose.rightLeg = pose.leftLeg;
             pose.lift = Hop(p, 2.0F, 0.035F);
             pose.headTilt = 9.0F * S(p);
             pose.mouth = 0.2F + 0.3F * open;
             return pose;
         }},
        // Poked: the head snaps back with the eyes shut, the body reels away on one foot, and
        // a hand goes up to rub the sore head before it stands again.
        {"Molestar",
         [](float p) {
             Pose pose;
             const float hit = std::sin(std::numbers::pi_v<float> * std::min(1.0F, p * 1.15F));
             const float rub = S(p, 3.0F) * hit;
             pose.lean = -14.0F * hit;
             pose.shift = -0.04F * hit;
             pose.headTilt = -16.0F * hit + 4.0F * rub;
             pose.eyesClosed = p > 0.05F && p < 0.5F;
             pose.mouth = 0.9F * hit;
             pose.rightArm = {Mix(8.0F, 150.0F, hit), Mix(0.0F, -150.0F + 12.0F * rub, hit)};
             pose.leftArm = {Mix(8.0F, 45.0F, hit), Mix(0.0F, 20.0F, hit)};
             pose.leftLeg = {Mix(4.0F, 28.0F, hit), Mix(0.0F, 30.0F, hit)};
             return pose;
         }},
        // Poked again, and cross now: stamping from foot to foot and shaking a fist at whoever
        // did it.
        {"Molestar2",
         [](float p) {
             Pose pose;
             const float anger = std::sin(std::numbers::pi_v<float> * p);
             const float shake = S(p, 4.0F);
             pose.rightArm = {Mix(8.0F, 140.0F, anger), Mix(0.0F, 30.0F + 25.0F * shake, anger)};
             pose.leftArm = {Mix(8.0F, 30.0F, anger), Mix(0.0F, -110.0F, anger)};
             pose.leftLeg = {4.0F, 40.0F * std::max(0.0F, S(p, 2.0F)) * anger};
             pose.rightLeg = {4.0F, 40.0F * std::max(0.0F, -S(p, 2.0F)) * anger};
             pose.lift = Hop(p, 2.0F, 0.025F) * anger;
             pose.lean = 8.0F * anger + 3.0F * shake * anger;
             pose.headTilt = -10.0F * anger;
             pose.mouth = anger;
             return pose;
         }},
    };
    return moves;
}

}  // namespace

CharacterPose CharacterPose::At(std::string_view state, float normalizedTime) {
    const auto it = Moves().find(state);
    const Move& move = it != Moves().end() ? it->second : Moves().at("Idle");
    const float phase = normalizedTime - std::floor(normalizedTime);
    return move(phase);
}

bool CharacterPose::Knows(std::string_view state) {
    return Moves().contains(state);
}

const std::vector<std::string_view>& CharacterPose::States() {
    static const std::vector<std::string_view> states = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, move] : Moves()) {
            all.push_back(name);
        }
        return all;
    }();
    return states;
}

std::vector<float> CharacterPose::Values() const {
    return {
        leftArm.upper, leftArm.lower,  rightArm.upper, rightArm.lower, leftLeg.upper,
        leftLeg.lower, rightLeg.upper, rightLeg.lower, shift * 100.0F, lift * 100.0F,
        lean,          headTilt,       turn * 30.0F,   mouth * 10.0F,  eyesClosed ? 10.0F : 0.0F};
}

}  // namespace frontend
