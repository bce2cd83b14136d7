/*
 * Builds resource paths from the stored choices and has the pictures behind them made on demand.
 * RegisterPictures ties each of the two path prefixes to a function that takes the rest of the
 * path, checks it as a number and answers with a deferred sprite or nothing. The getters append a
 * number to a prefix and go through Load, which registers before it asks engine::Resources for the
 * path.
 */
#include "profile/ImagesHelper.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "profile/FacePainter.hpp"
#include "profile/KitCatalog.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ShirtPainter.hpp"

namespace profile {

namespace {

// A number as the game writes it into a path (plain decimal, no sign or leading zeros), or
// nothing.
std::optional<int> PathNumber(std::string_view digits) {
    // Each picture keeps a single spelling: "7" is taken and "07" refused, while a lone "0"
    // passes.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it can't use, so "12a" yields 12 with end short of
    // the text; comparing end refuses it.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

std::shared_ptr<const engine::Sprite> Load(const std::string& path) {
    ImagesHelper::RegisterPictures();
    return engine::Resources::LoadSprite(path);
}

}  // namespace

void ImagesHelper::RegisterPictures() {
    engine::Resources::RegisterSpriteFamily(
        kAvatarPath, [](std::string_view rest) -> std::optional<engine::Sprite> {
            const auto id = PathNumber(rest);
            const Kit* kit = id ? KitCatalog::Shared().FindById(*id) : nullptr;
            if (kit == nullptr) {
                return std::nullopt;
            }
            std::string name = kAvatarPath + std::string(rest);
            // The painter runs after this function has returned, so it holds its own copies of the
            // kit and the name.
            return engine::Sprite::Deferred(
                name, ShirtPainter::kSize, ShirtPainter::kSize,
                [kit = *kit, name] { return ShirtPainter::Paint(kit, name); });
        });
    engine::Resources::RegisterSpriteFamily(
        kFacePath, [](std::string_view rest) -> std::optional<engine::Sprite> {
            const auto number = PathNumber(rest);
            if (!number || *number < 1 || *number > FacePainter::kFaceCount) {
                return std::nullopt;
            }
            std::string name = kFacePath + std::string(rest);
            return engine::Sprite::Deferred(
                name, FacePainter::kSize, FacePainter::kSize,
                [number = *number, name] { return FacePainter::Paint(number, name); });
        });
}

std::shared_ptr<const engine::Sprite> ImagesHelper::GetUserAvatar() {
    return Load(kAvatarPath + std::to_string(engine::Prefs::GetInt(PrefsKeys::kUserAvatar)));
}

std::shared_ptr<const engine::Sprite> ImagesHelper::GetPlayerSelectedByUser() {
    return GetGameAvatar(UserPlayerNumber());
}

int ImagesHelper::UserPlayerNumber() {
    // Zero or a negative number becomes 1; there is no upper limit here, so a number above
    // kFaceCount gets no picture.
    return std::max(1, engine::Prefs::GetInt(PrefsKeys::kPlayerNumber));
}

std::shared_ptr<const engine::Sprite> ImagesHelper::GetPlayerSelectedByUserForGame() {
    return GetPlayerSelectedByUser();
}

std::shared_ptr<const engine::Sprite> ImagesHelper::GetGameAvatar(int number) {
    return Load(kFacePath + std::to_string(number));
}

}  // namespace profile
