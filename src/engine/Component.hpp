#pragma once

#include <cstdint>

#include "engine/Routine.hpp"
#include "engine/RoutineScheduler.hpp"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to an object. The engine calls the lifecycle hooks in this order:
// Awake when the object first becomes active in its scene, OnEnable whenever the component
// becomes live (enabled on an active object), Start once before its first Update, Update and
// then LateUpdate every frame while live, OnDisable when it stops being live, and OnDestroy
// when the object or the scene ends (only for components that had their Awake).
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active with all its parents.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component. It runs at once up to its first wait, and ends
    // with the component or when its object is deactivated (disabling the component alone does
    // not stop it). Returns 0, and runs nothing, when the object is not active.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // OnEnable was called and OnDisable has not followed yet.
    bool live_ = false;
    bool destroyed_ = false;
    // Set by the do-nothing Update and LateUpdate, which the scene then stops calling.
    bool keepsDefaultUpdate_ = false;
    bool keepsDefaultLateUpdate_ = false;
    // Its LateUpdate returns at once while the engine is not watched (a headless match).
    bool lateUpdatesOnlyWhenWatched_ = false;
    // Its object is leaving the scene, while the scene's lists are swept of what leaves.
    bool leaving_ = false;
    // Its place in its scene's order: later joiners have higher numbers.
    std::uint64_t serial_ = 0;
};

}  // namespace engine
