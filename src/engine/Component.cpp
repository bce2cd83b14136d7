/*
 * Links a component to its game object, that object's scene for liveness, and the engine's shared
 * routines, which record the component as owner.
 */
#include "engine/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    gameObject_->scene().RefreshLiveness(*this);
}

// Reaching this body shows that the default ran; an override that does not call it leaves both
// flags untouched.
void Component::Update() {
    keepsDefaultUpdate_ = true;
    if (gameObject_ != nullptr) {
        gameObject_->scene().defaultHooksRan_ = true;
    }
}

void Component::LateUpdate() {
    keepsDefaultLateUpdate_ = true;
    if (gameObject_ != nullptr) {
        gameObject_->scene().defaultHooksRan_ = true;
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
    // Zero means nothing was started. enabled_ is not asked, so a disabled component on an active
    // object can still start routines.
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        return 0;
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Engine::Current().routines().Stop(id);
}

void Component::StopAllCoroutines() {
    Engine::Current().routines().StopOwnedBy(this);
}

}  // namespace engine
