#pragma once

#include <nlohmann/json.hpp>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace app {

// The readable state of objects as JSON, for people and scripts that check a screen: each object
// with its name, whether it is active, what its widgets show and its children.
class ObjectDump {
  public:
    static nlohmann::ordered_json Object(const engine::GameObject& object);
    static nlohmann::ordered_json Scene(const engine::Scene& scene);
};

}  // namespace app
