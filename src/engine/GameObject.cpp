/*
 * Keeps the object tree consistent while objects change parent, scene or active state. Ownership
 * travels as a unique_ptr: the scene's Detach hands it over and Adopt places it again. Changes
 * that can affect liveness are passed to the scene, which also holds the registered components.
 */
#include "engine/GameObject.hpp"

#include <stdexcept>

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

// Walks up to the root, so one inactive ancestor is enough to make the whole branch inactive.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    scene_->RefreshSubtree(*this);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) {
        return;
    }
    // A parent found below this object would close a loop, and the walks up the parents would
    // never end.
    for (const GameObject* o = newParent; o != nullptr; o = o->parent_) {
        if (o == this) {
            throw std::logic_error("cannot move '" + name + "' inside itself");
        }
    }
    if (newParent != nullptr && newParent->scene_ != scene_) {
        throw std::logic_error("cannot move '" + name + "' under an object of another scene");
    }
    // Read while the old parent still applies; setting them again after the move works out the
    // local values under the new one.
    const Vector3 world = transform_.position();
    const float rotation = transform_.rotation();
    scene_->Adopt(scene_->Detach(*this), newParent);
    transform_.SetPosition(world);
    transform_.SetRotation(rotation);
    scene_->RefreshSubtree(*this);
}

// Looks at direct children only, inactive ones included; the first of several with the same name
// wins.
GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ == nullptr ? name : parent_->path() + "/" + name;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The back pointer comes first, since the scene may reach the object through the component.
    // Registration precedes the liveness refresh, which may already run hooks.
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_->Register(ref);
    scene_->RefreshLiveness(ref);
}

void GameObject::Destroy(GameObject& object) {
    object.scene_->MarkForDestruction(object);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    if (object.parent_ != nullptr) {
        throw std::logic_error("only a root object can outlive its scene: '" + object.name + "'");
    }
    Scene& persistent = Engine::Current().scenes().persistentScene();
    if (object.scene_ == &persistent) {
        return;
    }
    Scene& from = *object.scene_;
    // The local owner keeps the object alive between the two scenes. The old scene must forget its
    // components before MoveToScene points the subtree at the new one.
    auto owned = from.Detach(object);
    from.Unregister(object);
    object.MoveToScene(persistent);
    persistent.Adopt(std::move(owned), nullptr);
}

void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    // Children follow recursively, so the whole subtree shares one scene, as SetParent requires.
    for (const auto& c : components_) {
        scene.Register(*c);
    }
    for (const auto& child : children_) {
        child->MoveToScene(scene);
    }
}

}  // namespace engine
