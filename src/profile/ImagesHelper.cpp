#include "profile/ImagesHelper.hpp"

#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "engine/Prefs.hpp"
#include "profile/FacePainter.hpp"
#include "profile/KitCatalog.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ShirtPainter.hpp"

namespace profile {

namespace {

std::map<std::string, std::shared_ptr<const engine::Sprite>>& DrawnPictures() {
    static std::map<std::string, std::shared_ptr<const engine::Sprite>> pictures;
    return pictures;
}

// The number after a path's prefix, written as the game writes numbers (plain decimal, no sign
// or leading zeros), or nothing.
std::optional<int> NumberAfter(std::string_view path, std::string_view prefix) {
    if (!path.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = path.substr(prefix.size());
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

std::shared_ptr<const engine::Sprite> Draw(const std::string& path) {
    if (const auto kitId = NumberAfter(path, ImagesHelper::kAvatarPath)) {
        if (const Kit* kit = KitCatalog::Shared().FindById(*kitId)) {
            return std::make_shared<const engine::Sprite>(ShirtPainter::Paint(*kit, path));
        }
    }
    if (const auto face = NumberAfter(path, ImagesHelper::kFacePath)) {
        if (*face >= 1 && *face <= FacePainter::kFaceCount) {
            return std::make_shared<const engine::Sprite>(FacePainter::Paint(*face, path));
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const engine::Sprite> ImagesHelper::Load(const std::string& path) {
    auto& pictures = DrawnPictures();
    if (const auto found = pictures.find(path); found != pictures.end()) {
        return found->second;
    }
    auto picture = Draw(path);
    if (picture) {
        pictures.emplace(path, picture);
    }
    return picture;
}

std::shared_ptr<const engine::Sprite> ImagesHelper::GetUserAvatar() {
    return Load(kAvatarPath + std::to_string(engine::Prefs::GetInt(PrefsKeys::kUserAvatar)));
}

std::shared_ptr<const engine::Sprite> ImagesHelper::GetPlayerSelectedByUser() {
    return GetGameAvatar(engine::Prefs::GetInt(PrefsKeys::kPlayerSelected));
}

std::shared_ptr<const engine::Sprite> ImagesHelper::GetPlayerSelectedByUserForGame() {
    return GetPlayerSelectedByUser();
}

std::shared_ptr<const engine::Sprite> ImagesHelper::GetGameAvatar(int number) {
    return Load(kFacePath + std::to_string(number));
}

void ImagesHelper::ForgetDrawnPictures() {
    DrawnPictures().clear();
}

}  // namespace profile
