#pragma once

#include <memory>
#include <vector>

#include "engine/Sprite.hpp"
#include "engine/Vector2.hpp"
#include "match/PitchLayout.hpp"

namespace match {

// The pictures of the pitch's surface, painted by the game: the grass of each look a match may
// be played on, the wet of the rain and the snow cover. Each covers the pitch up to the middle
// of its boards and is painted only when it is first drawn, so a match nobody watches paints
// none.
class PitchPictures {
  public:
    PitchPictures() = delete;

    // The lines on the grass: the straight ones, then the centre circle and its spot.
    struct Markings {
        std::vector<PitchLayout::Segment> lines;
        engine::Vector2 centre;
        float circleRadius = 5.0F;
        float spotRadius = 0.3F;
        float width = 0.2F;
    };
    static Markings MarkingsOf(const PitchLayout& layout);
    // The world size the pictures cover.
    static engine::Vector2 SizeOf(const PitchLayout& layout);

    // Ten looks of mown grass: stripes of several widths and ways, squares, rings, diamonds,
    // and, last, the worn pitch of the lower divisions.
    static std::vector<std::shared_ptr<const engine::Sprite>> Campos(const PitchLayout& layout);
    // Darker, soaked grass with puddles, laid over the grass while it rains.
    static std::shared_ptr<const engine::Sprite> Mojado(const PitchLayout& layout);
    // A patchy white cover, trodden in the goalmouths and the centre and swept off the lines.
    static std::shared_ptr<const engine::Sprite> Nevado(const PitchLayout& layout);

    static constexpr int kPixelsPerUnit = 8;
    static constexpr int kLooks = 10;
};

}  // namespace match
