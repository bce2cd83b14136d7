/*
 * Finds what lies under a point by walking the canvases in drawing order and keeping the last hit,
 * and builds both touch and key control on that one test. A finger gets a Pointer record at its
 * press, which becomes either a drag or, on release, a button press. The keys move
 * navigationFocus_ among controls whose centre passes the same hit test. Presses from both sides
 * are queued through PostPress and run later, so kept component pointers go through IsLive before
 * they are followed.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/InputState.hpp"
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
            // The cast starts from the component, so T may be an interface such as DragHandler
            // that is not itself a Component. A disabled match is passed over and the search goes
            // on upwards.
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
    // Rectangles that do not meet give a size of zero, not a negative one: spans 0 to 100 and 150
    // to 200 yield left 150, right 100 and width 0.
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
        // Leaves the whole branch out, children included, so a touch falls through to what was
        // drawn beneath it.
        return;
    }
    if (const auto* rect = object.GetComponent<UiRect>()) {
        const Rect own = rect->screenRect();
        if (TakesTouches(object) && own.Contains(point.x, point.y) &&
            clip.Contains(point.x, point.y)) {
            // Children and later siblings are visited afterwards and replace this hit, which is
            // how the topmost element wins.
            hit = &object;
        }
        if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            // The clip is a copy, so the mask narrows it for the children below while siblings of
            // this object keep the wider one.
            clip = Intersect(clip, own);
        }
    }
    for (const auto& child : object.children()) {
        HitTest(*child, point, clip, hit);
    }
}

bool InsideCanvas(const GameObject& object) {
    // Starts at the parent, so a canvas does not count as being inside itself. Nested canvases are
    // already reached through their root's tree and would be walked twice if they were listed too.
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The control on an object that the keys can move to, if any.
bool HasNavigableControl(const GameObject& object) {
    if (const auto* button = object.GetComponent<Button>()) {
        return button->navigable && button->IsInteractable();
    }
    const auto* field = object.GetComponent<InputField>();
    return field != nullptr && field->IsInteractable();
}

void CollectControls(GameObject& object, std::vector<GameObject*>& found) {
    if (!object.activeSelf()) {
        return;
    }
    if (object.GetComponent<UiRect>() != nullptr && HasNavigableControl(object)) {
        found.push_back(&object);
    }
    for (const auto& child : object.children()) {
        CollectControls(*child, found);
    }
}

Vector2 Centre(const GameObject& object) {
    const Rect r = object.GetComponent<UiRect>()->screenRect();
    return {r.x + r.width / 2.0F, r.y + r.height / 2.0F};
}

// Whether a finger at the centre of the object would land on it (or on what it holds).
bool Uncovered(const EventSystem& events, GameObject& object) {
    // The climb from the hit lets a label or icon on top of a button count as the button itself.
    for (GameObject* o = events.Raycast(Centre(object)); o != nullptr; o = o->parent()) {
        if (o == &object) {
            return true;
        }
    }
    return false;
}

// Top to bottom, then left to right, as a page is read.
bool ReadsBefore(const GameObject* a, const GameObject* b) {
    const Vector2 ca = Centre(*a);
    const Vector2 cb = Centre(*b);
    constexpr float kSameRow = 8.0F;
    // Centres at heights 100 and 106 count as one row and are ordered by x; at 100 and 110 the
    // upper one comes first.
    if (std::abs(ca.y - cb.y) > kSameRow) {
        return ca.y < cb.y;
    }
    return ca.x < cb.x;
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
    // The sort is stable, so at equal sortingOrder the persistent scene's canvases stay after the
    // active scene's, and a hit on them wins.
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
                // Compares addresses without following the pointer, so it can be asked about a
                // component that has since been destroyed. It walks both scenes in full each time.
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
    // The order matters: IsLive has to confirm the owner still exists before isActiveAndEnabled is
    // called on it.
    if (!IsLive(pointer.dragOwner) || !pointer.dragOwner->isActiveAndEnabled()) {
        return nullptr;
    }
    return dynamic_cast<DragHandler*>(pointer.dragOwner);
}

void EventSystem::PointerDown(int fingerId, Vector2 position) {
    // A second press of a finger already down first ends the earlier one where it was last seen,
    // so a drag in progress gets its OnEndDrag.
    if (pointers_.contains(fingerId)) {
        PointerUp(fingerId, pointers_[fingerId].lastPosition);
    }
    GameObject* hit = Raycast(position);
    SetFocus(FindUp<InputField>(hit));
    navigationFocus_ = nullptr;
    coveredFocus_.clear();

    Pointer pointer;
    pointer.pressPosition = position;
    pointer.lastPosition = position;
    pointer.pressed = FindUp<Button>(hit);
    if (auto* handler = FindUp<DragHandler>(hit)) {
        // Kept as a Component because IsLive compares component addresses; LiveDragHandler casts
        // it back when it is needed.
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
    // Built before lastPosition changes, so the delta is the step since the last move. A press at
    // x 100 moved to 104 and then 112 is 12 away at the second move: the drag begins there, and
    // both OnBeginDrag and OnDrag get a delta of 8.
    const PointerEvent event{fingerId, position, pointer.pressPosition,
                             position - pointer.lastPosition};
    pointer.lastPosition = position;
    DragHandler* handler = LiveDragHandler(pointer);
    if (handler == nullptr) {
        // Without a live handler there is no threshold to cross, so a finger that wanders off a
        // button and comes back can still press it. If a drag was under way, pressed is already
        // null and lifting presses nothing.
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
    // The record is copied and removed before any handler runs, so a handler that calls back into
    // the system finds this finger already lifted.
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
    // A moved-from map has no guaranteed contents; clearing it makes the touch count sent next
    // zero, before the handlers hear that their drags ended.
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
    // With -1 already down, the tap uses -2, and so on downwards.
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
    // Only the address is captured. Press checks interactability again when it runs, so a button
    // disabled in between does nothing.
    engine_.PostUiEvent([this, target = &button] {
        // The button may have gone with its scene before the frame came.
        if (IsLive(target)) {
            target->Press();
        }
    });
}

InputField* EventSystem::focusedField() {
    if (focused_ != nullptr && (!IsLive(focused_) || !focused_->IsInteractable())) {
        // A field that is gone or can no longer be used is dropped without EndEdit.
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
    // Changed before EndEdit is called, so code run by the ending edit already sees the new focus.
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

std::vector<GameObject*> EventSystem::NavigableObjects() const {
    std::vector<GameObject*> controls;
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        CollectControls(canvas->gameObject(), controls);
    }
    // Each control costs a full hit test over the canvases, so this list is expensive to ask for
    // repeatedly.
    std::erase_if(controls, [this](GameObject* o) { return !Uncovered(*this, *o); });
    return controls;
}

GameObject* EventSystem::navigationFocus() const {
    if (navigationFocus_ == nullptr) {
        return nullptr;
    }
    const auto controls = NavigableObjects();
    return std::find(controls.begin(), controls.end(), navigationFocus_) != controls.end()
               ? navigationFocus_
               : nullptr;
}

void EventSystem::Navigate(Vector2 direction) {
    const auto controls = NavigableObjects();
    if (controls.empty()) {
        navigationFocus_ = nullptr;
        return;
    }
    GameObject* from = navigationFocus();
    if (from == nullptr) {
        // The first key only makes the focus appear; the direction is not used until there is a
        // control to move from.
        navigationFocus_ = *std::min_element(controls.begin(), controls.end(), ReadsBefore);
        return;
    }
    const float length = direction.magnitude();
    if (length == 0.0F) {
        return;
    }
    const Vector2 start = Centre(*from);
    const Vector2 along{direction.x / length, direction.y / length};
    GameObject* best = nullptr;
    float bestScore = 0.0F;
    for (GameObject* control : controls) {
        const Vector2 offset = Centre(*control) - start;
        const float ahead = offset.x * along.x + offset.y * along.y;
        // Skips controls behind the focus or level with it, so pressing right does not pick one
        // directly above.
        if (control == from || ahead <= 1.0F) {
            continue;
        }
        // Straight ahead beats nearer but off to one side: a column or a row is followed.
        const float aside = std::abs(offset.x * along.y - offset.y * along.x);
        // Going right from (100, 100), a control at (300, 100) scores 200, while one at (200, 160)
        // scores 100 plus twice 60, or 220. The lower score wins, so the focus stays on its row.
        const float score = ahead + 2.0F * aside;
        if (best == nullptr || score < bestScore) {
            best = control;
            bestScore = score;
        }
    }
    if (best != nullptr) {
        navigationFocus_ = best;
    }
}

void EventSystem::PressFocused() {
    GameObject* focus = navigationFocus();
    if (focus == nullptr) {
        // The zero direction is enough here: with no focus, Navigate picks the first control
        // before it looks at the direction.
        Navigate({});
        return;
    }
    if (auto* field = focus->GetComponent<InputField>()) {
        SetFocus(field);
    } else if (auto* button = focus->GetComponent<Button>()) {
        PostPress(*button);
    }
}

bool EventSystem::GoBack() {
    Button* back = nullptr;
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        for (Button* button : canvas->gameObject().GetComponentsInChildren<Button>()) {
            if (button->back && button->isActiveAndEnabled() &&
                Uncovered(*this, button->gameObject())) {
                // Later canvases and later buttons replace earlier ones, so the last match is
                // kept.
                back = button;
            }
        }
    }
    if (back == nullptr) {
        return false;
    }
    // A way back that cannot be taken yet (a search that cannot be cancelled in its first
    // second) leaves the player where they are.
    PostPress(*back);
    return true;
}

bool EventSystem::EditKey(const std::string& key) {
    if (focusedField() == nullptr) {
        return false;
    }
    if (key == "Return" || key == "Keypad Enter" || key == "Escape") {
        Submit();
        return true;
    }
    if (key == "Backspace") {
        Backspace();
        return true;
    }
    // Any other key is left to the caller.
    return false;
}

void EventSystem::FollowCoveredFocus() {
    if (navigationFocus_ == nullptr) {
        return;
    }
    const auto reachable = NavigableObjects();
    auto reaches = [&reachable](const GameObject* o) {
        return std::find(reachable.begin(), reachable.end(), o) != reachable.end();
    };
    if (reaches(navigationFocus_)) {
        return;
    }
    // A pop-up closed: the focus goes back to the control it stood on before the pop-up came.
    while (!coveredFocus_.empty()) {
        // Works from the latest entry back. If two pop-ups close together, the control inside the
        // first one is no longer reachable and is discarded, and the one beneath both is tried
        // next.
        GameObject* previous = coveredFocus_.back();
        coveredFocus_.pop_back();
        if (reaches(previous)) {
            navigationFocus_ = previous;
            return;
        }
    }
    std::vector<GameObject*> all;
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        CollectControls(canvas->gameObject(), all);
    }
    // The list in all ignores covering. A focus found there but not in reachable is hidden by
    // something; one missing from both is gone, inactive or not usable, and is forgotten.
    const bool covered = std::find(all.begin(), all.end(), navigationFocus_) != all.end();
    if (!covered) {
        navigationFocus_ = nullptr;
        coveredFocus_.clear();
        return;
    }
    if (reachable.empty()) {
        // A pop-up still growing in has nothing to focus yet.
        return;
    }
    // A pop-up came over it: the focus moves into the pop-up, to come back when it closes.
    coveredFocus_.push_back(navigationFocus_);
    // The old focus was pushed first, so pop-ups opening over one another stack up their controls
    // in order.
    navigationFocus_ = *std::min_element(reachable.begin(), reachable.end(), ReadsBefore);
}

void EventSystem::ReleaseKeys(const Component* owner) {
    // A release by a component that no longer holds the keys leaves the present holder alone.
    if (keysTakenBy_ == owner) {
        keysTakenBy_ = nullptr;
    }
}

void EventSystem::ReadNavigationKeys(const InputState& input) {
    // Runs before the early returns below, so the focus follows pop-ups even in frames without a
    // key or while a field is edited.
    FollowCoveredFocus();
    if (keysTakenBy_ != nullptr && (!IsLive(keysTakenBy_) || !keysTakenBy_->isActiveAndEnabled())) {
        keysTakenBy_ = nullptr;
    }
    if (focusedField() != nullptr || keysTakenBy_ != nullptr || !input.AnyKeyDown()) {
        return;
    }
    static constexpr std::pair<const char*, Vector2> kArrows[] = {{"Up", {0.0F, -1.0F}},
                                                                  {"Down", {0.0F, 1.0F}},
                                                                  {"Left", {-1.0F, 0.0F}},
                                                                  {"Right", {1.0F, 0.0F}}};
    for (const auto& [key, direction] : kArrows) {
        if (input.GetKeyDown(key)) {
            // Arrows are handled before Enter, so when both go down in one frame the focus moves
            // first and the control it reaches is pressed.
            Navigate(direction);
        }
    }
    if (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter")) {
        PressFocused();
    }
    if (input.GetKeyDown("Escape")) {
        GoBack();
    }
}

}  // namespace engine
