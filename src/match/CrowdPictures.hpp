#pragma once

#include <memory>

#include "engine/Sprite.hpp"

namespace match {

// The pictures of the blocks of the stands, painted by the game: supporters seat by seat on
// concrete steps, one frame seated and then the frames of the block on its feet waving, one
// above the other, so that drawing a block is one picture whatever its crowd does. Each is
// painted when it is first drawn.
class CrowdPictures {
  public:
    CrowdPictures() = delete;

    // Where the pitch lies from a block: its front row is along that side of the picture.
    enum class Facing { Down, Up, Left, Right };

    // A block `seats` long and `rows` deep facing the pitch, each frame the block's shape as it
    // is seen (so a block facing left or right is `rows` wide); blocks of another `look` seat
    // other people.
    static std::shared_ptr<const engine::Sprite> Block(int seats, int rows, int look,
                                                       Facing facing);

    static constexpr int kPixelsPerSeat = 16;
    // The frames of the cheer, after the seated one.
    static constexpr int kCheerFrames = 4;
};

}  // namespace match
