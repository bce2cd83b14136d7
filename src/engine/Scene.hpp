#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/SceneSimulation.hpp"

namespace engine {

// A loaded scene: its root objects, its components in the order they were added (which is the
// order their hooks run in), objects waiting to be destroyed, and an optional simulation.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);
    // Makes an object from a template; it wakes once the template has dressed it.
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // "A/B/C" walks names from the root; a bare name finds the one object with that name
    // anywhere in the scene (nullptr when there is none or more than one).
    GameObject* Find(std::string_view pathOrName) const;
    // Every object of the scene, depth first, parents before children.
    std::vector<GameObject*> AllObjects() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> all;
        for (const auto& root : roots_) {
            auto some = root->GetComponentsInChildren<T>(includeInactive);
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }

    // Moves on whenever an object or a component joins or leaves the scene, or moves within it:
    // a list of objects found by type stays right for as long as this stays the same.
    std::uint64_t contentsVersion() const { return contentsVersion_; }

    void SetSimulation(std::unique_ptr<SceneSimulation> simulation);
    SceneSimulation* simulation() const { return simulation_.get(); }

    // Scene building: objects made while a builder runs wake together when it is done.
    void SuspendWaking() { ++wakeSuspended_; }
    void ResumeWaking();
    bool activated() const { return activated_; }

    // The engine's side: wake everything, run the frame's hooks, destroy what was marked, end.
    void Activate();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    void End();

  private:
    friend class GameObject;
    friend class Component;

    // Brings a component's Awake/OnEnable/OnDisable up to date with its object and flag.
    void RefreshLiveness(Component& component);
    void RefreshSubtree(GameObject& object);
    void RefreshRoots();
    // Brings the components left out of date below an object up to date, and marks an object's
    // components as left out of date.
    void RefreshStale(GameObject& object);
    static void MarkStale(GameObject& object);
    void Register(Component& component);
    void Unregister(GameObject& object);
    void Unregister(std::span<GameObject* const> objects);
    void MarkForDestruction(GameObject& object);
    void EndSubtree(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);

    template <class Hook>
    void RunHook(const std::vector<Component*>& listed, Hook hook);
    // Puts a component on, or takes it off, the per-frame lists after its liveness changed.
    void KeepListed(Component& component);
    // Takes the components found to keep a do-nothing hook off its list.
    void SweepDefaultHooks();
    void KeepListed(std::vector<Component*>& listed, Component& component, bool belongs);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> order_;
    // The components of order_ that have not started yet, in the same order, so that a frame
    // walks only them for Start.
    std::vector<Component*> unstarted_;
    // The queue while a frame walks it for Start.
    std::vector<Component*> startsWalked_;
    // Some component came alive, or joined, since the last walk for Start. Most of a scene's
    // waiting components are on objects that stay inactive for the whole scene, and only one
    // coming alive can give Start something to do.
    bool startsDue_ = false;
    // The live components of order_ whose class has an Update, or a LateUpdate, of its own, in
    // the same order (by serial): a frame calls only them, as the others' hooks do nothing or
    // are not due. Most of a match's components sit on inactive objects.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    // Those of lateUpdaters_ whose LateUpdate has work while nobody watches.
    std::vector<Component*> unwatchedLateUpdaters_;
    // Moves on with every change to those lists, so that a walk knows when to find its place.
    std::uint64_t listEdits_ = 0;
    // A do-nothing Update or LateUpdate ran since the lists were last swept of them.
    bool defaultHooksRan_ = false;
    std::uint64_t nextSerial_ = 0;
    std::vector<GameObject*> pendingDestroy_;
    std::unique_ptr<SceneSimulation> simulation_;
    std::uint64_t contentsVersion_ = 0;
    int wakeSuspended_ = 0;
    bool activated_ = false;
    bool ending_ = false;
};

}  // namespace engine
