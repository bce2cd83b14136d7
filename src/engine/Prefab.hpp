#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template for objects made at run time: a name and the function that dresses a fresh object
// with its components and children. Instances are named after the template plus "(Clone)".
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

}  // namespace engine
