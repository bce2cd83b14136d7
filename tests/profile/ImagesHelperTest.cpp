/*
 * Checks the pictures of kits and player faces: which stored number leads to which picture, what
 * is painted in it and when. ImagesHelper turns stored choices into resource paths, and the
 * resource store hands back shared sprites whose pixels are painted on first use. The fixture
 * supplies an empty profile, while painted sprites outlive a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ProfileFixture.hpp"
#include "engine/Color.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitCatalog.hpp"

namespace {

using engine::Prefs;
using profile::ImagesHelper;

using ImagesHelperTest = ProfileFixture;

// Pixels are packed with red in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque
// red.
engine::Color ColourAt(const engine::Sprite& sprite, int x, int y) {
    const std::uint32_t pixel = sprite.At(x, y);
    return engine::Color::FromRgba8(pixel & 0xFFU, (pixel >> 8U) & 0xFFU, (pixel >> 16U) & 0xFFU,
                                    pixel >> 24U);
}

// Sums the differences of the three colour channels and ignores alpha, so 0 means the same colour
// and black against white gives 3.
float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(ImagesHelperTest, TheUserAvatarIsTheEquippedKitsShirt) {
    Prefs::SetInt("user_avatar", 5);
    const auto avatar = ImagesHelper::GetUserAvatar();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->name, "Avatars/Login_Avatar_KDV_5");
    EXPECT_EQ(avatar->width, 128);
    EXPECT_EQ(avatar->height, 128);
    EXPECT_EQ(avatar->Pixels().size(), 128U * 128U);
    // The middle of the chest is cloth in the kit's main colour, the corners are see-through.
    const auto* brasil = profile::KitCatalog::Shared().FindById(5);
    // The limit leaves about a tenth per channel for shading.
    EXPECT_LT(Distance(ColourAt(*avatar, 56, 80), brasil->primary), 0.3F);
    EXPECT_EQ(ColourAt(*avatar, 0, 0).a, 0.0F);
    EXPECT_EQ(ColourAt(*avatar, 127, 127).a, 0.0F);
}

TEST_F(ImagesHelperTest, EveryKitAndFaceHasItsOwnPicture) {
    // Keyed by the pixels themselves, so two identical pictures under different names collapse
    // into one and the final count falls short.
    std::set<std::vector<std::uint32_t>> distinct;
    for (const auto& kit : profile::KitCatalog::Shared().kits()) {
        const auto shirt =
            engine::Resources::LoadSprite("Avatars/Login_Avatar_KDV_" + std::to_string(kit.id));
        ASSERT_NE(shirt, nullptr) << kit.key;
        distinct.insert(shirt->Pixels());
    }
    for (int number = 1; number <= 13; ++number) {
        const auto face = ImagesHelper::GetGameAvatar(number);
        ASSERT_NE(face, nullptr) << number;
        EXPECT_EQ(face->name, "PlayersGame/" + std::to_string(number));
        distinct.insert(face->Pixels());
    }
    // 21 kits and 13 faces; a kit added to the catalogue changes the first number.
    EXPECT_EQ(distinct.size(), 21U + 13U);
}

// A scene hands out the pictures of every player; only those drawn are worth their painting.
TEST_F(ImagesHelperTest, PicturesArePaintedWhenTheirPixelsAreFirstNeeded) {
    engine::Resources::Reset();  // pictures other tests painted are shared process-wide
    Prefs::SetInt("user_avatar", 5);
    const auto shirt = ImagesHelper::GetUserAvatar();
    const auto face = ImagesHelper::GetGameAvatar(4);
    ASSERT_NE(shirt, nullptr);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(shirt->IsPainted());
    EXPECT_FALSE(face->IsPainted());
    // Asking for the pixels is what triggers the painting, and it touches this sprite alone.
    EXPECT_EQ(face->Pixels().size(), 128U * 128U);
    EXPECT_TRUE(face->IsPainted());
    EXPECT_FALSE(shirt->IsPainted());
    // The same shared object comes back, so the painting is not repeated.
    EXPECT_EQ(ImagesHelper::GetGameAvatar(4), face);
}

// Tries the numbers just outside both ranges, then malformed ones: none at all, a leading zero, a
// minus sign, a trailing letter and an unknown folder. The number must match exactly, so "05" does
// not stand for 5.
TEST_F(ImagesHelperTest, PathsWithNothingBehindThemGiveNoPicture) {
    for (const std::string path :
         {"Avatars/Login_Avatar_KDV_0", "Avatars/Login_Avatar_KDV_22", "Avatars/Login_Avatar_KDV_",
          "Avatars/Login_Avatar_KDV_05", "Avatars/Login_Avatar_KDV_-1", "PlayersGame/0",
          "PlayersGame/14", "PlayersGame/301", "PlayersGame/1x", "Players/1"}) {
        EXPECT_EQ(engine::Resources::LoadSprite(path), nullptr) << path;
    }
    EXPECT_EQ(ImagesHelper::GetUserAvatar(), nullptr);  // no kit equipped yet
}

// The face is the chosen player's, kept apart from the equipped skill in "player_selected".
TEST_F(ImagesHelperTest, TheUsersFaceFollowsTheChosenPlayer) {
    // Two different numbers, so reading the wrong key could not give face 7.
    Prefs::SetInt("player_number", 7);
    Prefs::SetInt("player_selected", 304);
    const auto face = ImagesHelper::GetPlayerSelectedByUser();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name, "PlayersGame/7");
    EXPECT_EQ(ImagesHelper::GetPlayerSelectedByUserForGame(), face);
    // A number beyond the faces names no picture.
    Prefs::SetInt("player_number", 14);
    // Too high a number has no fallback, whereas zero and negative ones give the first face.
    EXPECT_EQ(ImagesHelper::GetPlayerSelectedByUser(), nullptr);
}

}  // namespace
