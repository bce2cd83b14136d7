#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Transform.hpp"

namespace engine {

class Scene;

// An object of a scene: a name, a tag, an active flag, a transform, children and components.
// The scene owns its root objects and every object owns its children and components.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its parents.
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves this object under another (or to the scene root with nullptr), keeping its world
    // position. The new parent must be in the same scene and not inside this object.
    void SetParent(GameObject* parent);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* FindChild(const std::string& childName) const;
    // The names from the scene root down to this object, joined with '/'.
    std::string path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        // A class that keeps the do-nothing hooks is known from its type: it never joins the
        // per-frame lists, which would otherwise hold every inactive one (a hidden panel's
        // pictures and labels) until it first came alive.
        ref.keepsDefaultUpdate_ = KeepsDefaultUpdate<T>();
        ref.keepsDefaultLateUpdate_ = KeepsDefaultLateUpdate<T>();
        ref.lateUpdatesOnlyWhenWatched_ = LateUpdatesOnlyWhenWatched<T>();
        Attach(std::move(component));
        return ref;
    }

    // Whether the hook found in T is Component's own: its pointer then has Component's type.
    // An override this class may not name (a protected one) is T's own as well.
    template <class T>
    static constexpr bool KeepsDefaultUpdate() {
        if constexpr (requires { &T::Update; }) {
            return std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        } else {
            return false;
        }
    }
    template <class T>
    static constexpr bool KeepsDefaultLateUpdate() {
        if constexpr (requires { &T::LateUpdate; }) {
            return std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        } else {
            return false;
        }
    }

    // A class whose LateUpdate does nothing, and reads nothing with a side effect, while nobody
    // watches says so with `using LateUpdatesOnlyWhenWatched = TheClass;`; a subclass inherits
    // the alias naming its base and so is called as any other, since it may do more.
    template <class T>
    static constexpr bool LateUpdatesOnlyWhenWatched() {
        if constexpr (requires { typename T::LateUpdatesOnlyWhenWatched; }) {
            return std::is_same_v<typename T::LateUpdatesOnlyWhenWatched, T>;
        } else {
            return false;
        }
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyed_) {
                return t;
            }
        }
        return nullptr;
    }

    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marks the object for destruction at the end of the frame, with its children.
    static void Destroy(GameObject& object);
    bool destroyed() const { return destroyed_; }

    // Keeps a root object alive across scene changes.
    static void DontDestroyOnLoad(GameObject& object);

  private:
    friend class Scene;

    template <class T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyed_) {
                found.push_back(t);
            }
        }
        for (const auto& child : children_) {
            child->CollectComponents(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void MoveToScene(Scene& scene);

    Scene* scene_;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    // Some of its components, or of those below it, may be out of date with their object and
    // flags: their scene was asleep (being built, or making a template) when they changed.
    bool staleSelf_ = false;
    bool staleBelow_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
