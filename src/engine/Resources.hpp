#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Sprite.hpp"

namespace engine {

// The game's packaged resources, named by paths relative to the data folder and written without
// their file extension ("XMLTranslations/English", "PlayersGame/3"), as the game names them.
//
// Texts are files in the data folder. Pictures are mostly drawn by the game itself: code
// registers a picture, or a function that draws it on first use, under its path; a picture file
// in the data folder is used when a decoder is set (the front-end has the image library). A
// missing resource gives no text or no picture. A path that could leave the data folder (an
// absolute path, a ".." part) names no resource.
class Resources {
  public:
    using SpriteDrawer = std::function<Sprite()>;
    // Draws the pictures of a family of paths from what follows the family's prefix (for
    // "PlayersGame/" and "PlayersGame/7", from "7"); nothing when there is no such member.
    using SpriteFamilyDrawer = std::function<std::optional<Sprite>(std::string_view rest)>;
    using PictureDecoder = std::function<std::optional<Sprite>(const std::filesystem::path&)>;

    // The data folder: the one set with SetDataDir, else the installed one
    // (share/tovenyx/data beside the executable's folder), else the source tree's.
    static std::filesystem::path dataDir();
    // Uses dir as the data folder from now on (the command line's choice).
    static void SetDataDir(std::filesystem::path dir);
    // The data folder found without any override; nothing when none exists.
    static std::optional<std::filesystem::path> FindDataDir();

    // True for a relative path of plain names: not empty, no leading "/", no empty, "." or ".."
    // part, no backslash or NUL.
    static bool IsValidPath(std::string_view path);
    // The file of a resource: path itself, else the one file in its folder named path plus an
    // extension (the first in name order when there are several).
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);

    static void RegisterSprite(std::string path, std::shared_ptr<const Sprite> sprite);
    static void RegisterSpriteDrawer(std::string path, SpriteDrawer drawer);
    static void RegisterSpriteFamily(std::string prefix, SpriteFamilyDrawer drawer);
    static void SetPictureDecoder(PictureDecoder decoder);
    // The picture of path, drawn or decoded once and shared afterwards; nullptr when there is
    // none. Its name is the path.
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);

    // Forgets every registration, picture and override: the state of a fresh process.
    static void Reset();

  private:
    static std::shared_ptr<const Sprite> Keep(std::string_view path, Sprite sprite);
};

}  // namespace engine
