#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace app {

// Finds the object a script names: "A/B/C" walks names from a scene root, or from the one object
// named A; a bare name finds the one object of that name. The active scene is searched, then the
// objects kept across scenes, and then, for what is not there, the engine shown beneath (a replay
// under its controls).
class ObjectFinder {
  public:
    struct Found {
        engine::GameObject* object = nullptr;
        // Why nothing was found, as a script's reader would put it.
        std::string problem;
    };

    static Found Find(engine::Engine& engine, std::string_view path);
    // How many objects a name stands for: with a path, the children of that name under the
    // object the rest of the path finds; a bare name, every object of that name. None is 0.
    static int Count(engine::Engine& engine, std::string_view path);
    // Every object whose own name and those of its nearest parents are the path's ("bot/Avatar":
    // the Avatar of every bot), in the order of the scenes.
    static std::vector<engine::GameObject*> All(engine::Engine& engine, std::string_view path);
};

}  // namespace app
