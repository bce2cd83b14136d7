/*
 * Turns resource paths into files, texts and shared pictures; everything remembered sits in one
 * static object that the methods reach through State(). A text is located and read from disk on
 * each call. A picture is sought among the kept sprites, then the single drawers, the family
 * drawers and last the decoder, and what these produce is kept under its path for later loads.
 */
#include "engine/Resources.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// The transparent std::less<> lets a string_view search the maps without building a string.
// LoadSprite also relies on the sorted order of families.
struct ResourceState {
    std::optional<std::filesystem::path> dataDirOverride;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::map<std::string, Resources::SpriteDrawer, std::less<>> drawers;
    std::map<std::string, Resources::SpriteFamilyDrawer, std::less<>> families;
    Resources::PictureDecoder decoder;
};

// Built on first use, so a registration made during static initialisation already finds it
// constructed.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// The error_code overload makes a missing or unreadable path count as false instead of throwing.
bool IsDirectory(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_directory(dir, error);
}

bool IsFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::optional<std::filesystem::path> Resources::FindDataDir() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two steps up from the executable: /usr/bin/game gives /usr, and the installed data path
        // is appended to that.
        const auto installed = executable.parent_path().parent_path() / TOVENYX_INSTALL_DATA_DIR;
        if (IsDirectory(installed)) {
            return installed;
        }
    }
    if (const std::filesystem::path source{TOVENYX_SOURCE_DATA_DIR}; IsDirectory(source)) {
        return source;
    }
    return std::nullopt;
}

std::filesystem::path Resources::dataDir() {
    ResourceState& state = State();
    // The search result is stored as if it had been set, even the empty path when nothing was
    // found, so the search runs once until Reset.
    if (!state.dataDirOverride) {
        state.dataDirOverride = FindDataDir().value_or(std::filesystem::path{});
    }
    return *state.dataDirOverride;
}

void Resources::SetDataDir(std::filesystem::path dir) {
    State().dataDirOverride = std::move(dir);
}

bool Resources::IsValidPath(std::string_view path) {
    // The explicit length 2 keeps the NUL in the set of refused characters; without it the view
    // would end at the NUL.
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(std::string_view{"\\\0", 2}) != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is refused: for "a/" the second round
    // starts at 2, the size, and finds an empty part.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
    const std::filesystem::path dir = dataDir();
    if (!IsValidPath(path) || dir.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path exact = dir / path;
    if (IsFile(exact)) {
        return exact;
    }
    const std::filesystem::path folder = exact.parent_path();
    const std::string name = exact.filename().string();
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    for (std::filesystem::directory_iterator it{folder, error}, end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        // stem() drops only the last extension: "3" matches "3.png" but not "3.big.png", whose
        // stem is "3.big".
        if (file.stem() == name && file.has_extension() && IsFile(file)) {
            candidates.push_back(file);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // Directory order is unspecified, so taking the smallest path makes the choice repeatable:
    // "3.jpg" before "3.png".
    return *std::min_element(candidates.begin(), candidates.end());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in{*file, std::ios::binary};
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and gives an empty string, which callers can tell from the
    // nullopt of a missing one.
    text << in.rdbuf();
    return std::move(text).str();
}

// Replaces the picture kept under path; holders of the earlier one keep it. The sprite's own name
// is left as it came, unlike in Keep.
void Resources::RegisterSprite(std::string path, std::shared_ptr<const Sprite> sprite) {
    State().sprites[std::move(path)] = std::move(sprite);
}

void Resources::RegisterSpriteDrawer(std::string path, SpriteDrawer drawer) {
    ResourceState& state = State();
    // Drops the kept picture, which LoadSprite would otherwise return before asking the new
    // drawer. This must precede the move of path below.
    state.sprites.erase(path);
    state.drawers[std::move(path)] = std::move(drawer);
}

// Pictures already kept under this prefix stay in use; only paths not yet loaded reach the new
// drawer.
void Resources::RegisterSpriteFamily(std::string prefix, SpriteFamilyDrawer drawer) {
    State().families[std::move(prefix)] = std::move(drawer);
}

void Resources::SetPictureDecoder(PictureDecoder decoder) {
    State().decoder = std::move(decoder);
}

std::shared_ptr<const Sprite> Resources::Keep(std::string_view path, Sprite sprite) {
    sprite.name = std::string{path};
    auto kept = std::make_shared<const Sprite>(std::move(sprite));
    State().sprites[std::string{path}] = kept;
    return kept;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    if (!IsValidPath(path)) {
        return nullptr;
    }
    ResourceState& state = State();
    if (const auto it = state.sprites.find(path); it != state.sprites.end()) {
        return it->second;
    }
    if (const auto it = state.drawers.find(path); it != state.drawers.end()) {
        return Keep(path, it->second());
    }
    // The longest matching prefix wins, so that a family can be refined by a narrower one.
    for (auto it = state.families.rbegin(); it != state.families.rend(); ++it) {
        // Reverse key order meets a longer prefix before a shorter one it extends: "Faces/Old/" is
        // tried before "Faces/".
        if (path.starts_with(it->first)) {
            if (auto drawn = it->second(path.substr(it->first.size()))) {
                return Keep(path, std::move(*drawn));
            }
            // A family that declines ends the search: no shorter prefix and no picture file is
            // tried.
            return nullptr;
        }
    }
    if (state.decoder) {
        if (const auto file = Locate(path)) {
            if (auto decoded = state.decoder(*file)) {
                return Keep(path, std::move(*decoded));
            }
        }
    }
    // A miss is not remembered, so a later load of the same path searches again.
    return nullptr;
}

void Resources::Reset() {
    State() = ResourceState{};
}

}  // namespace engine
