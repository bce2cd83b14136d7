#include "app/ObjectFinder.hpp"

#include <vector>

#include "engine/Scene.hpp"

namespace app {

namespace {

std::vector<engine::Scene*> SearchedScenes(engine::Engine& engine) {
    std::vector<engine::Scene*> scenes;
    if (engine::Scene* active = engine.scenes().activeScene()) {
        scenes.push_back(active);
    }
    scenes.push_back(&engine.scenes().persistentScene());
    return scenes;
}

}  // namespace

ObjectFinder::Found ObjectFinder::Find(engine::Engine& engine, std::string_view path) {
    const bool bareName = path.find('/') == std::string_view::npos;
    Found found;
    int named = 0;
    for (engine::Scene* scene : SearchedScenes(engine)) {
        if (!bareName) {
            if (engine::GameObject* object = scene->Find(path)) {
                return {object, {}};
            }
            continue;
        }
        for (engine::GameObject* object : scene->AllObjects()) {
            if (object->name == path) {
                found.object = object;
                ++named;
            }
        }
    }
    if (named == 1) {
        return found;
    }
    const std::string where = " in scene " + engine.scenes().activeSceneName();
    if (named > 1) {
        return {nullptr, std::to_string(named) + " objects named '" + std::string(path) + "'" +
                             where + "; name it by its path"};
    }
    return {nullptr, "no object '" + std::string(path) + "'" + where};
}

int ObjectFinder::Count(engine::Engine& engine, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    int count = 0;
    if (slash != std::string_view::npos) {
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

}  // namespace app
