/*
 * Marks its object in Awake to survive scene loads.
 */
#include "shell/DontDestroy.hpp"

#include "engine/GameObject.hpp"

namespace shell {

void DontDestroy::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

}  // namespace shell
