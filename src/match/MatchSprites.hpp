#pragma once

#include <memory>

#include "engine/Sprite.hpp"

namespace match {

// The flat pictures of the match, drawn once and shared: white shapes that renderers and images
// tint with their colour.
class MatchSprites {
  public:
    MatchSprites() = delete;

    // A filled circle with a soft edge.
    static std::shared_ptr<const engine::Sprite> Disc();
    // A filled circle in diagonal bands, white and kStripeShade grey: a side's colour on it
    // reads as a pattern, light and dark, whatever the eye makes of the hue.
    static std::shared_ptr<const engine::Sprite> StripedDisc();
    // A circle outline; the thickness is a fraction of the radius.
    static std::shared_ptr<const engine::Sprite> Ring();
    // Opaque at the centre, clear at the rim.
    static std::shared_ptr<const engine::Sprite> Gradient();
    // An arrow pointing up, for the pass-request marker.
    static std::shared_ptr<const engine::Sprite> Arrow();
    // The player's face picture of a number (ImagesHelper::GetGameAvatar), or none while nobody
    // watches: painting the faces is most of what setting up a first match costs.
    static std::shared_ptr<const engine::Sprite> Face(int number);

    static constexpr int kSize = 128;
    static constexpr float kStripeShade = 0.25F;
};

}  // namespace match
