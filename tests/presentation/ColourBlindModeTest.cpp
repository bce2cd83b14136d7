#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GameScene.hpp"
#include "bots/BotMovementZone.hpp"
#include "engine/DisplaySettings.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "frontend/OffscreenCanvas.hpp"
#include "match/Footballer.hpp"
#include "match/PlayerMovement.hpp"

namespace {

// How bright a pixel looks, whatever its hue: what a grey picture of it keeps.
float Luma(std::uint32_t pixel) {
    const auto r = static_cast<float>(pixel & 0xFFU);
    const auto g = static_cast<float>((pixel >> 8U) & 0xFFU);
    const auto b = static_cast<float>((pixel >> 16U) & 0xFFU);
    return 0.299F * r + 0.587F * g + 0.114F * b;
}

float Median(std::vector<float> values) {
    const auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// What a player's disc looks like drawn, in brightness alone: how much brighter its rim is than
// the band between the face in its middle and the rim, and the share of dark and of light pixels
// in that band.
struct Disc {
    std::string who;
    float rim = 0.0F;
    float dark = 0.0F;
    float light = 0.0F;
};

Disc Look(const frontend::OffscreenCanvas& canvas, const match::Footballer& player,
          std::string who) {
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector3 centre = player.sp->transform().position();
    const engine::Vector3 c = camera.WorldToScreenPoint(centre);
    const float radius =
        camera.WorldToScreenPoint(centre + engine::Vector3{player.sp->size.x / 2.0F, 0, 0}).x - c.x;
    auto at = [&](float fraction, float degrees) {
        const float a = degrees * 3.14159265F / 180.0F;
        return Luma(canvas.PixelAt(static_cast<int>(c.x + fraction * radius * std::cos(a)),
                                   static_cast<int>(c.y + fraction * radius * std::sin(a))));
    };
    Disc disc{std::move(who)};
    std::vector<float> rim;
    std::vector<float> band;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        rim.push_back(at(0.93F, static_cast<float>(degrees)));
        for (const float fraction : {0.55F, 0.65F, 0.75F}) {
            band.push_back(at(fraction, static_cast<float>(degrees)));
        }
    }
    for (const float luma : band) {
        disc.dark += luma < 40.0F ? 1.0F : 0.0F;
        disc.light += luma > 60.0F ? 1.0F : 0.0F;
    }
    disc.dark /= static_cast<float>(band.size());
    disc.light /= static_cast<float>(band.size());
    disc.rim = Median(rim) - Median(band);
    return disc;
}

class ColourBlindModeTest : public GameScene, public testing::WithParamInterface<bool> {};

// Seen in grey, the rivals in the colour-blind mode are ringed in white and banded dark and
// light; no player of the user's side is, and without the mode no rival is either.
TEST_P(ColourBlindModeTest, TheRivalsStandOutByBrightnessAndPatternAlone) {
    const bool colourBlind = GetParam();
    engine::DisplaySettings::SetColourBlind(colourBlind);
    Load();
    Frames(30);
    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine);

    std::vector<std::pair<Disc, bool>> discs;
    for (const auto* bot : scene->FindObjectsOfType<match::BotMovementZone>()) {
        const bool rival = bot->team == match::Team::Right;
        discs.emplace_back(Look(canvas, *bot, rival ? "a rival" : "a team-mate"),
                           rival && colourBlind);
    }
    const auto* user = scene->FindObjectsOfType<match::PlayerMovement>().front();
    discs.emplace_back(Look(canvas, *user, "the user"), false);
    ASSERT_EQ(discs.size(), 4U);
    for (const auto& [disc, marked] : discs) {
        const bool ringed = disc.rim > 80.0F;
        const bool banded = disc.dark > 0.2F && disc.light > 0.2F;
        EXPECT_EQ(ringed, marked) << disc.who << ": rim brighter by " << disc.rim;
        EXPECT_EQ(banded, marked) << disc.who << ": dark " << disc.dark << ", light " << disc.light;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ColourBlindModeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ColourBlind" : "Usual"; });

}  // namespace
