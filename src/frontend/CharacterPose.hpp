#pragma once

#include <string_view>
#include <vector>

namespace frontend {

// The posture of a footballer seen from the front at one moment of one of its animation states:
// the joint angles of arms and legs, how the body leans, bobs, jumps and turns, and the face.
// Angles are degrees. An arm's upper angle is 0 hanging down, 90 straight out to its side, 180
// straight up and negative across the body; its lower angle bends the forearm on from there the
// same way (so an arm out at 90 with 90 more has the forearm pointing up). Legs likewise, from
// straight down. Every dance and pose of the game has its own movement; states it does not know
// stand idle.
struct CharacterPose {
    struct Limb {
        float upper = 0.0F;
        float lower = 0.0F;
    };

    Limb leftArm{8.0F, 0.0F};
    Limb rightArm{8.0F, 0.0F};
    Limb leftLeg{4.0F, 0.0F};
    Limb rightLeg{4.0F, 0.0F};
    // Sideways shift of the hips, in character heights (+ to the character's left on screen,
    // which is the viewer's right).
    float shift = 0.0F;
    // Height of the feet above the ground while jumping, in character heights.
    float lift = 0.0F;
    // Lean of the upper body, + to the viewer's right.
    float lean = 0.0F;
    // Tilt of the head on the neck, + to the viewer's right.
    float headTilt = 0.0F;
    // The facing as seen from the front: 1 facing the viewer, 0 side on, -1 back turned.
    float turn = 1.0F;
    // 0 a closed smile, 1 the mouth wide open.
    float mouth = 0.0F;
    bool eyesClosed = false;

    // normalizedTime counts passes of the state: 2.25 is a quarter into its third pass.
    static CharacterPose At(std::string_view state, float normalizedTime);
    // Whether the state has a movement of its own.
    static bool Knows(std::string_view state);
    static const std::vector<std::string_view>& States();

    // The pose as numbers, for comparing poses.
    std::vector<float> Values() const;
};

}  // namespace frontend
