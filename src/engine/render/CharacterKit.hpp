#pragma once

namespace engine {

// How the picture of a footballer's kit is laid out, the texture of a Character mesh's first
// material: the shirt's front cloth on the left, the sleeves' cloth on the right of it, the
// shorts and the socks along the bottom. The front-end cuts the parts it draws out of it; a
// kit material without a picture is drawn in its plain colour.
struct CharacterKit {
    // A part of the picture as fractions of its width and height, from the top-left.
    struct Region {
        float x;
        float y;
        float width;
        float height;
    };

    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    static constexpr Region kShirt{0.0F, 0.0F, 0.75F, 0.6875F};
    static constexpr Region kSleeve{0.75F, 0.0F, 0.25F, 0.6875F};
    static constexpr Region kShorts{0.0F, 0.6875F, 0.625F, 0.3125F};
    static constexpr Region kSocks{0.625F, 0.6875F, 0.375F, 0.3125F};
};

}  // namespace engine
