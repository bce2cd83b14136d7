/*
 * Dresses the game in the catalogue's kits: Equipaciones gives the materials for the characters,
 * Camisetas the shirt pictures. Both lists follow the catalogue's order, so index i belongs to the
 * kit with ID i + 1. The materials are new at each call, while their textures come from one list
 * kept by KitPictures.
 */
#include "profile/KitWardrobe.hpp"

#include "engine/Resources.hpp"
#include "engine/render/CharacterKit.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitCatalog.hpp"
#include "profile/KitTexturePainter.hpp"

namespace profile {

namespace {

// Built at the first call and kept, so later calls reuse the same sprites.
const std::vector<std::shared_ptr<const engine::Sprite>>& KitPictures() {
    static const std::vector<std::shared_ptr<const engine::Sprite>> pictures = [] {
        std::vector<std::shared_ptr<const engine::Sprite>> all;
        for (const Kit& kit : KitCatalog::Shared().kits()) {
            // Painted when first drawn: a scene dresses its characters' materials in every
            // kit, and shows a few.
            std::string name = "Kits/" + kit.key;
            all.push_back(std::make_shared<const engine::Sprite>(engine::Sprite::Deferred(
                name, engine::CharacterKit::kWidth, engine::CharacterKit::kHeight,
                [kit, name] { return KitTexturePainter::Paint(kit, name); })));
        }
        return all;
    }();
    return pictures;
}

}  // namespace

std::vector<std::shared_ptr<engine::Material>> KitWardrobe::Equipaciones() {
    std::vector<std::shared_ptr<engine::Material>> materials;
    const auto& kits = KitCatalog::Shared().kits();
    for (std::size_t i = 0; i < kits.size(); ++i) {
        auto material = std::make_shared<engine::Material>();
        material->name = kits[i].key;
        // KitPictures walks the same catalogue in the same order, which is what makes the shared
        // index right.
        material->texture = KitPictures()[i];
        materials.push_back(std::move(material));
    }
    return materials;
}

std::vector<std::shared_ptr<const engine::Sprite>> KitWardrobe::Camisetas() {
    // The avatar paths must be registered before LoadSprite can resolve them.
    ImagesHelper::RegisterPictures();
    std::vector<std::shared_ptr<const engine::Sprite>> shirts;
    for (const Kit& kit : KitCatalog::Shared().kits()) {
        shirts.push_back(
            engine::Resources::LoadSprite(ImagesHelper::kAvatarPath + std::to_string(kit.id)));
    }
    return shirts;
}

}  // namespace profile
