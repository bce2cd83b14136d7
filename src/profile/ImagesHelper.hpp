#pragma once

#include <memory>
#include <string>

#include "engine/Sprite.hpp"

namespace profile {

// Turns the stored choices into pictures: the user's shirt avatar ("Avatars/Login_Avatar_KDV_"
// and the kit ID) and the players' faces ("PlayersGame/" and the face number). The game draws
// these pictures itself; they are packaged resources like any other, painted when first drawn
// and shared afterwards. A path with no picture behind it (an unknown kit ID, a face number outside
// 1 to 13) gives none.
class ImagesHelper {
  public:
    ImagesHelper() = delete;

    static constexpr const char* kAvatarPath = "Avatars/Login_Avatar_KDV_";
    static constexpr const char* kFacePath = "PlayersGame/";

    // The equipped kit's shirt ("user_avatar").
    static std::shared_ptr<const engine::Sprite> GetUserAvatar();
    // The face of the player chosen in the selection carousel.
    static std::shared_ptr<const engine::Sprite> GetPlayerSelectedByUser();
    static std::shared_ptr<const engine::Sprite> GetPlayerSelectedByUserForGame();
    // The number of the player chosen in the selection carousel ("player_number"), the first
    // player's while none has been chosen.
    static int UserPlayerNumber();
    // The face of the given number.
    static std::shared_ptr<const engine::Sprite> GetGameAvatar(int number);

    // Registers the two families of pictures with engine::Resources, so that any screen can load
    // them by path. Done by the profile's process reset, and again before each load here.
    static void RegisterPictures();
};

}  // namespace profile
