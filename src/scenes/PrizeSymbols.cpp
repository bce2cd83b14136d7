/*
 * Supplies the slot machine's prize pictures as a list and the square tile that displays a
 * picture. A list entry is a background colour, a glyph and an optional sprite. Tile only prepares
 * an empty element; its caller then applies an entry to it, as the games carousel does with
 * ShowOn.
 */
#include "scenes/PrizeSymbols.hpp"

#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/KitWardrobe.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Theme;

// Colours group the prizes by kind: cash amounts and the reward multiplier share one, the skills
// another, which the shirt borrows too.
constexpr Color kCash = Color::FromRgba8(0xFF, 0xC1, 0x07);
constexpr Color kBonus = Color::FromRgba8(0x3F, 0x7F, 0xE0);
constexpr Color kSkill = Color::FromRgba8(0x8E, 0x44, 0xAD);
constexpr Color kDance = Color::FromRgba8(0xE9, 0x1E, 0x63);

}  // namespace

std::vector<profile::Simbolo> PrizeSymbols::All() {
    // The kit prize shows a shirt; the first kit's is as good as any.
    const auto shirts = profile::KitWardrobe::Camisetas();
    // Position is the only link between an entry and its prize, so an insertion or a swap here
    // must be matched in Premios. The first entry relies on its sprite alone: with no shirts in
    // the wardrobe it has neither sprite nor glyph.
    return {
        {kSkill, "", shirts.empty() ? nullptr : shirts.front()},  // CAMISETA
        {kCash, "5", nullptr},                                    // CINCOCASH
        {kBonus, "\u00D72\u2605", nullptr},                       // DOBLEEXP
        {kCash, "\u00D72", nullptr},                              // DOBLERECOMPENSA
        {kSkill, "\u25CE", nullptr},                              // BALONPEGADO
        {kSkill, "\u21C4", nullptr},                              // EMPUJAR
        {kSkill, "\u2299", nullptr},                              // IMAN
        {kSkill, "\u26A1", nullptr},                              // SPRINT
        {kSkill, "\u25B2", nullptr},                              // MURO
        {kSkill, "\u27B6", nullptr},                              // CHUT
        {kSkill, "\u2708", nullptr},                              // TELETRANSPORTE
        {kCash, "10", nullptr},                                   // CASH
        {kCash, "1", nullptr},                                    // UNCASH
        {kDance, "\u266B", nullptr},                              // BAILE
    };
}

// Corner and glyph scale with `size`: a tile of 120 gets a corner radius of 20 and a glyph of 54.
// The label is centred at half the size because child positions count from the parent's corner.
engine::Image& PrizeSymbols::Tile(engine::Scene& scene, engine::GameObject& parent,
                                  const std::string& name, engine::Vector2 centre, float size) {
    engine::GameObject& object = Theme::Element(scene, parent, name, centre, {size, size});
    auto& picture = object.AddComponent<engine::Image>();
    picture.cornerRadius = size / 6.0F;
    picture.raycastTarget = false;
    engine::Label& glyph = Theme::Text(scene, object, "Simbolo", "", {size / 2.0F, size / 2.0F},
                                       {size, size}, size * 0.45F, true);
    glyph.color = Theme::kInk;
    return picture;
}

}  // namespace scenes
