#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/AudioClip.hpp"

namespace shell {

// The match's effects and jingles, synthesized on first use and shared afterwards: "kick",
// "chuteFuerte" (a power shot), "push", "sprint", "muro" (a wall rising), "teletransporte",
// "iman" (the ball magnet), "imanPorteria" (the goal magnet), "goal" (horn and crowd),
// "referee" (the whistle), "clock" (the three beeps of the countdown, one a second), "win" (a
// jingle that loops), "lose" and "tie"; "buscando", the rival search's sonar (two seconds
// that loop); and the home side's: "button_tap", "button_tapReturn", "button_buy", "error",
// "equipar", "popUp", "settings", "punch", "punch2", "hit" (a reel stopping), "palanca" (the
// slot machine's lever) and "ruletas" (its reels turning); "musicaPrincipal", the home
// screens' music (a tune of sixteen seconds that loops).
class SoundEffects {
  public:
    SoundEffects() = delete;

    // nullptr for a name that is none of the above.
    static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);
    static const std::vector<std::string_view>& Names();
};

}  // namespace shell
