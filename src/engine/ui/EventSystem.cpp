#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/DragHandler.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

namespace {

// The first live component of a kind from an object up through its parents.
template <class T>
T* FindUp(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->isActiveAndEnabled()) {
                return t;
            }
        }
    }
    return nullptr;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return Rect{left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

bool TakesTouches(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (const auto* g = dynamic_cast<const Graphic*>(c.get());
            g != nullptr && g->raycastTarget && g->enabled()) {
            return true;
        }
    }
    return false;
}

// Walks a tree in drawing order, leaving in `hit` the last element under the point.
void HitTest(GameObject& object, Vector2 point, Rect clip, GameObject*& hit) {
    if (!object.activeSelf()) {
        return;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>();
        group != nullptr && group->enabled() && !group->blocksRaycasts) {
        return;
    }
    if (const auto* rect = object.GetComponent<UiRect>()) {
        const Rect own = rect->screenRect();
        if (TakesTouches(object) && own.Contains(point.x, point.y) &&
            clip.Contains(point.x, point.y)) {
            hit = &object;
        }
        if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            clip = Intersect(clip, own);
        }
    }
    for (const auto& child : object.children()) {
        HitTest(*child, point, clip, hit);
    }
}

bool InsideCanvas(const GameObject& object) {
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() {
    SceneManager& scenes = Engine::Current().scenes();
    std::vector<Canvas*> canvases;
    auto collect = [&canvases](const Scene& scene) {
        for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
            if (canvas->enabled() && !InsideCanvas(canvas->gameObject())) {
                canvases.push_back(canvas);
            }
        }
    };
    if (const Scene* active = scenes.activeScene()) {
        collect(*active);
    }
    collect(scenes.persistentScene());
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

GameObject* EventSystem::Raycast(Vector2 position) const {
    GameObject* hit = nullptr;
    const Rect screen{0.0F, 0.0F, Canvas::kWidth, Canvas::kHeight};
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        HitTest(canvas->gameObject(), position, screen, hit);
    }
    return hit;
}

bool EventSystem::IsLive(const Component* component) const {
    if (component == nullptr) {
        return false;
    }
    auto holds = [component](const Scene& scene) {
        for (const GameObject* object : scene.AllObjects()) {
            for (const auto& c : object->components()) {
                if (c.get() == component) {
                    return true;
                }
            }
        }
        return false;
    };
    const Scene* active = engine_.scenes().activeScene();
    return holds(engine_.scenes().persistentScene()) || (active != nullptr && holds(*active));
}

DragHandler* EventSystem::LiveDragHandler(const Pointer& pointer) const {
    if (!IsLive(pointer.dragOwner) || !pointer.dragOwner->isActiveAndEnabled()) {
        return nullptr;
    }
    return dynamic_cast<DragHandler*>(pointer.dragOwner);
}

void EventSystem::PointerDown(int fingerId, Vector2 position) {
    if (pointers_.contains(fingerId)) {
        PointerUp(fingerId, pointers_[fingerId].lastPosition);
    }
    GameObject* hit = Raycast(position);
    SetFocus(FindUp<InputField>(hit));

    Pointer pointer;
    pointer.pressPosition = position;
    pointer.lastPosition = position;
    pointer.pressed = FindUp<Button>(hit);
    if (auto* handler = FindUp<DragHandler>(hit)) {
        pointer.dragOwner = dynamic_cast<Component*>(handler);
        if (handler->DragsFromPress()) {
            pointer.dragging = true;
            pointer.pressed = nullptr;
            handler->OnBeginDrag(PointerEvent{fingerId, position, position, {}});
        }
    }
    pointers_[fingerId] = pointer;
    CountFingers();
}

void EventSystem::PointerMove(int fingerId, Vector2 position) {
    const auto it = pointers_.find(fingerId);
    if (it == pointers_.end()) {
        return;
    }
    Pointer& pointer = it->second;
    const PointerEvent event{fingerId, position, pointer.pressPosition,
                             position - pointer.lastPosition};
    pointer.lastPosition = position;
    DragHandler* handler = LiveDragHandler(pointer);
    if (handler == nullptr) {
        pointer.dragging = false;
        return;
    }
    if (!pointer.dragging) {
        if ((position - pointer.pressPosition).magnitude() < kDragThreshold) {
            return;
        }
        // The finger is moving the list, not pressing what it started on.
        pointer.dragging = true;
        pointer.pressed = nullptr;
        handler->OnBeginDrag(event);
    }
    handler->OnDrag(event);
}

void EventSystem::PointerUp(int fingerId, Vector2 position) {
    const auto it = pointers_.find(fingerId);
    if (it == pointers_.end()) {
        return;
    }
    const Pointer pointer = it->second;
    pointers_.erase(it);
    CountFingers();
    if (pointer.dragging) {
        if (DragHandler* handler = LiveDragHandler(pointer)) {
            handler->OnEndDrag(PointerEvent{fingerId, position, pointer.pressPosition,
                                            position - pointer.lastPosition});
        }
        return;
    }
    Button* released = FindUp<Button>(Raycast(position));
    if (released != nullptr && released == pointer.pressed) {
        PostPress(*released);
    }
}

void EventSystem::CancelAll() {
    const auto pointers = std::move(pointers_);
    pointers_.clear();
    CountFingers();
    for (const auto& [fingerId, pointer] : pointers) {
        if (!pointer.dragging) {
            continue;
        }
        if (DragHandler* handler = LiveDragHandler(pointer)) {
            handler->OnEndDrag(
                PointerEvent{fingerId, pointer.lastPosition, pointer.pressPosition, {}});
        }
    }
}

bool EventSystem::Tap(GameObject& object) {
    Button* button = object.GetComponent<Button>();
    if (button == nullptr || !button->IsInteractable()) {
        return false;
    }
    PostPress(*button);
    return true;
}

void EventSystem::TapAt(Vector2 position) {
    // A finger of its own, so that a tap does not lift a finger that is held down.
    int fingerId = -1;
    while (pointers_.contains(fingerId)) {
        --fingerId;
    }
    PointerDown(fingerId, position);
    PointerUp(fingerId, position);
}

void EventSystem::CountFingers() {
    engine_.input().SetTouchCount(fingersDown());
}

void EventSystem::PostPress(Button& button) {
    engine_.PostUiEvent([this, target = &button] {
        // The button may have gone with its scene before the frame came.
        if (IsLive(target)) {
            target->Press();
        }
    });
}

InputField* EventSystem::focusedField() {
    if (focused_ != nullptr && (!IsLive(focused_) || !focused_->IsInteractable())) {
        focused_ = nullptr;
    }
    return focused_;
}

void EventSystem::SetFocus(InputField* field) {
    if (field != nullptr && !field->IsInteractable()) {
        field = nullptr;
    }
    InputField* previous = focusedField();
    if (previous == field) {
        return;
    }
    focused_ = field;
    if (previous != nullptr) {
        previous->EndEdit();
    }
}

void EventSystem::TypeText(const std::string& utf8) {
    if (InputField* field = focusedField()) {
        field->Type(utf8);
    }
}

void EventSystem::Backspace() {
    if (InputField* field = focusedField()) {
        field->Backspace();
    }
}

void EventSystem::Submit() {
    SetFocus(nullptr);
}

}  // namespace engine
