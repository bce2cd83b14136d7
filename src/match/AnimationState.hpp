#pragma once

namespace match {

// What a player's character is doing, as the animators are told; 0 means nothing was sent yet.
enum class AnimationState { None = 0, Idle = 1, Run = 2, Celebrate = 3 };

}  // namespace match
