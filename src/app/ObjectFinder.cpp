/*
 * Resolves the names in scripts by walking the object trees of the active scene and then the
 * persistent one. FindIn looks in a single engine; Find adds the engine shown beneath, and Count
 * relies on Find for the parent in a path. All works the other way round, from each object up
 * through its parents, so it accepts many matches where Find wants exactly one.
 */
#include "app/ObjectFinder.hpp"

#include <vector>

#include "engine/Scene.hpp"

namespace app {

namespace {

std::vector<engine::Scene*> SearchedScenes(engine::Engine& engine) {
    std::vector<engine::Scene*> scenes;
    // There may be no active scene; the persistent one is then searched alone.
    if (engine::Scene* active = engine.scenes().activeScene()) {
        scenes.push_back(active);
    }
    scenes.push_back(&engine.scenes().persistentScene());
    return scenes;
}

ObjectFinder::Found FindIn(engine::Engine& engine, std::string_view path) {
    using Found = ObjectFinder::Found;
    const std::size_t slash = path.find('/');
    // A path starts at a root, or at the one object that carries its first name (an item of a
    // list and a button inside it: "China/Comprar").
    const std::string_view first = path.substr(0, slash);
    Found found;
    int named = 0;
    // A full path that matches from a root returns at once. Otherwise the first name is counted
    // over both scenes, and `object` holds the last match, which is usable only if the count ends
    // at 1.
    for (engine::Scene* scene : SearchedScenes(engine)) {
        if (slash != std::string_view::npos) {
            if (engine::GameObject* object = scene->Find(path)) {
                return {object, {}};
            }
        }
        for (engine::GameObject* object : scene->AllObjects()) {
            if (object->name == first) {
                found.object = object;
                ++named;
            }
        }
    }
    const std::string where = " in scene " + engine.scenes().activeSceneName();
    if (named == 1 && slash != std::string_view::npos) {
        std::size_t start = slash + 1;
        // For "China/Comprar" the walk starts at 6, takes the seven letters up to 13 and stops as
        // start becomes 14. A missing child leaves null, which ends the walk and leads to the "no
        // object" message.
        while (found.object != nullptr && start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            found.object = found.object->FindChild(std::string(path.substr(start, end - start)));
            start = end + 1;
        }
    }
    if (named == 1 && found.object != nullptr) {
        return found;
    }
    if (named > 1) {
        return {nullptr, std::to_string(named) + " objects named '" + std::string(first) + "'" +
                             where + "; name it by its path"};
    }
    return {nullptr, "no object '" + std::string(path) + "'" + where};
}

}  // namespace

ObjectFinder::Found ObjectFinder::Find(engine::Engine& engine, std::string_view path) {
    Found found = FindIn(engine, path);
    // What is not the engine's own may be of the one it shows beneath (a replay under its
    // controls), found with that engine current.
    if (found.object == nullptr && engine.shownBeneath) {
        engine.shownBeneath([&](engine::Engine& beneath) {
            // Replaces the result only on success, so when both engines fail the reason from the
            // upper one is kept. An ambiguous name above also has no object, so a single match
            // beneath is accepted.
            if (Found there = FindIn(beneath, path); there.object != nullptr) {
                found = std::move(there);
            }
        });
    }
    return found;
}

int ObjectFinder::Count(engine::Engine& engine, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    int count = 0;
    if (slash != std::string_view::npos) {
        // The parent must be unique: for "bot/Avatar" with two bots Find gives no object and the
        // count is 0. Only direct children are counted.
        const Found parent = Find(engine, path.substr(0, slash));
        const std::string_view name = path.substr(slash + 1);
        if (parent.object != nullptr) {
            for (const auto& child : parent.object->children()) {
                count += child->name == name ? 1 : 0;
            }
        }
        return count;
    }
    for (engine::Scene* scene : SearchedScenes(engine)) {
        for (engine::GameObject* object : scene->AllObjects()) {
            count += object->name == path ? 1 : 0;
        }
    }
    return count;
}

std::vector<engine::GameObject*> ObjectFinder::All(engine::Engine& engine, std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    std::vector<engine::GameObject*> all;
    for (engine::Scene* scene : SearchedScenes(engine)) {
        for (engine::GameObject* object : scene->AllObjects()) {
            const engine::GameObject* at = object;
            auto name = names.rbegin();
            // Compares from the last name upwards: "bot/Avatar" needs an object Avatar whose
            // parent is bot, whatever lies above bot. An object whose parents run out before the
            // names do is no match.
            while (at != nullptr && name != names.rend() && at->name == *name) {
                at = at->parent();
                ++name;
            }
            if (name == names.rend()) {
                all.push_back(object);
            }
        }
    }
    return all;
}

}  // namespace app
