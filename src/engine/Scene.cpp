#include "engine/Scene.hpp"

#include <algorithm>
#include <functional>

#include "engine/Engine.hpp"

namespace engine {

namespace {

// Each visit is called in place: scene changes walk every object of a scene.
template <class Visit>
void Walk(GameObject& object, const Visit& visit) {
    visit(object);
    // By index: a visit may add children.
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        Walk(*object.children()[i], visit);
    }
}

GameObject* FindUniqueNamed(const std::vector<std::unique_ptr<GameObject>>& roots,
                            std::string_view wanted) {
    GameObject* found = nullptr;
    int count = 0;
    for (const auto& root : roots) {
        Walk(*root, [&](GameObject& o) {
            if (o.name == wanted) {
                found = &o;
                ++count;
            }
        });
    }
    return count == 1 ? found : nullptr;
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    End();
}

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(objectName));
    GameObject& ref = *object;
    Adopt(std::move(object), parent);
    return ref;
}

GameObject& Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    SuspendWaking();
    GameObject* object = nullptr;
    try {
        object = &CreateObject(prefab.name + "(Clone)", parent);
        if (prefab.build) {
            prefab.build(*object);
        }
    } catch (...) {
        ResumeWaking();
        throw;
    }
    ResumeWaking();
    return *object;
}

GameObject* Scene::Find(std::string_view pathOrName) const {
    if (pathOrName.find('/') == std::string_view::npos) {
        return FindUniqueNamed(roots_, pathOrName);
    }
    const std::vector<std::unique_ptr<GameObject>>* level = &roots_;
    GameObject* current = nullptr;
    std::size_t start = 0;
    while (start <= pathOrName.size()) {
        const std::size_t slash = std::min(pathOrName.find('/', start), pathOrName.size());
        const std::string_view part = pathOrName.substr(start, slash - start);
        const auto it = std::find_if(level->begin(), level->end(),
                                     [&](const auto& o) { return o->name == part; });
        if (it == level->end()) {
            return nullptr;
        }
        current = it->get();
        level = &current->children();
        start = slash + 1;
    }
    return current;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    for (const auto& root : roots_) {
        Walk(*root, [&](GameObject& o) { all.push_back(&o); });
    }
    return all;
}

void Scene::SetSimulation(std::unique_ptr<SceneSimulation> simulation) {
    simulation_ = std::move(simulation);
}

void Scene::ResumeWaking() {
    if (wakeSuspended_ > 0 && --wakeSuspended_ == 0 && activated_) {
        RefreshRoots();
    }
}

void Scene::Activate() {
    activated_ = true;
    RefreshRoots();
}

void Scene::RefreshRoots() {
    // A root that wakes may leave the scene (one kept across scene changes moves out) or add
    // roots; each root of the list as it stood is woken once if it is still here, and roots
    // made meanwhile have woken as they were made.
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) {
        roots.push_back(root.get());
    }
    for (GameObject* root : roots) {
        const bool stillHere = std::any_of(roots_.begin(), roots_.end(),
                                           [root](const auto& kept) { return kept.get() == root; });
        // Only what was left out of date is walked: the rest of the scene is as it should be.
        if (stillHere && (root->staleSelf_ || root->staleBelow_)) {
            RefreshStale(*root);
        }
    }
}

void Scene::RefreshStale(GameObject& object) {
    // In the order of a walk of the whole subtree, and each mark stays until its part is done:
    // a hook that wakes more of the scene meanwhile (an Awake that makes objects) goes on with
    // what is still out of date, as a walk of the whole scene would.
    if (object.staleSelf_) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            RefreshLiveness(*object.components_[i]);
        }
        object.staleSelf_ = false;
    }
    if (object.staleBelow_) {
        // By index: a hook may add children.
        for (std::size_t i = 0; i < object.children_.size(); ++i) {
            GameObject& child = *object.children_[i];
            if (child.staleSelf_ || child.staleBelow_) {
                RefreshStale(child);
            }
        }
        object.staleBelow_ = false;
    }
}

void Scene::MarkStale(GameObject& object) {
    object.staleSelf_ = true;
    for (GameObject* above = object.parent_; above != nullptr; above = above->parent_) {
        above->staleBelow_ = true;
    }
}

void Scene::RefreshLiveness(Component& c) {
    if (c.destroyed_) {
        return;
    }
    if (!activated_ || wakeSuspended_ > 0) {
        // Brought up to date when the scene wakes.
        MarkStale(*c.gameObject_);
        return;
    }
    GameObject& object = *c.gameObject_;
    // Each hook called may change the flags: after one, they are read again.
    bool active = object.activeInHierarchy();
    if (active && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        active = object.activeInHierarchy();
    }
    const bool shouldLive = c.enabled_ && !c.destroyed_ && active;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        KeepListed(c);
        startsDue_ = startsDue_ || !c.started_;
        c.OnEnable();
        active = object.activeInHierarchy();
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        KeepListed(c);
        c.OnDisable();
        active = object.activeInHierarchy();
    }
    if (!active) {
        Engine::Current().routines().StopOwnedBy(&c);
    }
}

void Scene::RefreshSubtree(GameObject& object) {
    Walk(object, [&](GameObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            RefreshLiveness(*o.components_[i]);
        }
    });
}

template <class Hook>
void Scene::RunHook(const std::vector<Component*>& listed, Hook hook) {
    // Components added by a hook wait for the next frame. Objects marked for destruction stay
    // listed until the end of the frame but get no more hooks. A hook may change who is live:
    // the walk goes on in serial order from where it was, so that one coming alive ahead of it
    // still runs this frame and one behind it waits, as on a walk of all components.
    const std::uint64_t limit = nextSerial_;
    std::size_t i = 0;
    while (i < listed.size() && listed[i]->serial_ < limit) {
        Component& c = *listed[i];
        const std::uint64_t serial = c.serial_;
        const std::uint64_t edits = listEdits_;
        if (!c.destroyed_ && !c.gameObject_->destroyed()) {
            hook(c);
        }
        if (listEdits_ == edits) {
            ++i;
        } else {
            i = static_cast<std::size_t>(std::upper_bound(listed.begin(), listed.end(), serial,
                                                          [](std::uint64_t s, const Component* o) {
                                                              return s < o->serial_;
                                                          }) -
                                         listed.begin());
        }
    }
}

void Scene::KeepListed(Component& component) {
    KeepListed(updaters_, component, component.live_ && !component.keepsDefaultUpdate_);
    KeepListed(lateUpdaters_, component, component.live_ && !component.keepsDefaultLateUpdate_);
    KeepListed(unwatchedLateUpdaters_, component,
               component.live_ && !component.keepsDefaultLateUpdate_ &&
                   !component.lateUpdatesOnlyWhenWatched_);
}

void Scene::KeepListed(std::vector<Component*>& listed, Component& component, bool belongs) {
    const auto at =
        std::lower_bound(listed.begin(), listed.end(), component.serial_,
                         [](const Component* o, std::uint64_t s) { return o->serial_ < s; });
    const bool listedNow = at != listed.end() && *at == &component;
    if (belongs && !listedNow) {
        listed.insert(at, &component);
        ++listEdits_;
    } else if (!belongs && listedNow) {
        listed.erase(at);
        ++listEdits_;
    }
}

void Scene::Register(Component& component) {
    ++contentsVersion_;
    // One arriving from another scene may be out of date here.
    MarkStale(*component.gameObject_);
    component.serial_ = nextSerial_++;
    order_.push_back(&component);
    // Live components are listed for the per-frame hooks of their own; those known to keep the
    // do-nothing ones are not, and any other marks itself on its first call and leaves the list,
    // so that only real work runs each frame. One may come already alive from another scene.
    if (component.live_) {
        KeepListed(component);
    }
    if (!component.started_) {
        unstarted_.push_back(&component);
        // It may come already alive from another scene.
        startsDue_ = true;
    }
}

void Scene::RunStarts() {
    // As with the other hooks, components added by a Start wait for the next frame, and those
    // not live yet keep their place in the queue.
    if (!startsDue_) {
        return;
    }
    // One that comes alive during these Starts, behind the walk, asks for another one.
    startsDue_ = false;
    // The queue is walked in place, those not live yet moving up to its front, while the
    // components joining meanwhile queue up in the other list; both keep their room.
    startsWalked_.clear();
    startsWalked_.swap(unstarted_);
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < startsWalked_.size(); ++i) {
        Component& c = *startsWalked_[i];
        if (c.started_ || c.destroyed_ || c.gameObject_->destroyed()) {
            continue;
        }
        if (!c.live_) {
            startsWalked_[waiting++] = &c;
            continue;
        }
        c.started_ = true;
        c.Start();
    }
    startsWalked_.resize(waiting);
    startsWalked_.insert(startsWalked_.end(), unstarted_.begin(), unstarted_.end());
    unstarted_.swap(startsWalked_);
    startsWalked_.clear();
}

void Scene::RunUpdates() {
    // Only a do-nothing hook that has just run marks its component: the list is swept then.
    RunHook(updaters_, [](Component& c) {
        if (c.started_) {
            c.Update();
        }
    });
    SweepDefaultHooks();
}

void Scene::RunLateUpdates() {
    RunHook(Engine::Current().watched ? lateUpdaters_ : unwatchedLateUpdaters_, [](Component& c) {
        if (c.started_) {
            c.LateUpdate();
        }
    });
    SweepDefaultHooks();
}

void Scene::SweepDefaultHooks() {
    if (!defaultHooksRan_) {
        return;
    }
    defaultHooksRan_ = false;
    std::erase_if(updaters_, [](const Component* c) { return c->keepsDefaultUpdate_; });
    const auto keepsDefaultLate = [](const Component* c) { return c->keepsDefaultLateUpdate_; };
    std::erase_if(lateUpdaters_, keepsDefaultLate);
    std::erase_if(unwatchedLateUpdaters_, keepsDefaultLate);
    ++listEdits_;
}

void Scene::MarkForDestruction(GameObject& object) {
    if (object.destroyed_) {
        return;
    }
    Walk(object, [](GameObject& o) { o.destroyed_ = true; });
    pendingDestroy_.push_back(&object);
}

void Scene::EndSubtree(GameObject& object) {
    ++contentsVersion_;
    Walk(object, [&](GameObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.destroyed_) {
                continue;
            }
            // It leaves the per-frame lists with the rest when the objects are unregistered.
            if (c.live_) {
                c.live_ = false;
                c.OnDisable();
            }
            c.destroyed_ = true;
            if (c.awoken_) {
                c.OnDestroy();
            }
            Engine::Current().routines().StopOwnedBy(&c);
        }
    });
}

void Scene::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        // Only the outermost marked objects are freed by hand; their children go with them.
        std::vector<GameObject*> tops;
        for (GameObject* o : pendingDestroy_) {
            const GameObject* p = o->parent_;
            while (p != nullptr && !p->destroyed_) {
                p = p->parent_;
            }
            if (p == nullptr) {
                tops.push_back(o);
            }
        }
        pendingDestroy_.clear();
        for (GameObject* o : tops) {
            EndSubtree(*o);
        }
        Unregister(tops);
        for (GameObject* o : tops) {
            Detach(*o);
        }
    }
}

void Scene::End() {
    if (ending_) {
        return;
    }
    ending_ = true;
    for (const auto& root : roots_) {
        MarkForDestruction(*root);
    }
    FlushDestroyed();
    simulation_.reset();
}

void Scene::Unregister(GameObject& object) {
    GameObject* const one[] = {&object};
    Unregister(one);
}

void Scene::Unregister(std::span<GameObject* const> objects) {
    ++contentsVersion_;
    // Marked, so that the lists are walked once however many components leave: a scene's end
    // takes all of them at once.
    const auto mark = [](bool leaving) {
        return [leaving](GameObject& o) {
            for (const auto& c : o.components_) {
                c->leaving_ = leaving;
            }
        };
    };
    for (GameObject* object : objects) {
        Walk(*object, mark(true));
    }
    const auto isLeaving = [](const Component* c) { return c->leaving_; };
    std::erase_if(order_, isLeaving);
    std::erase_if(unstarted_, isLeaving);
    std::erase_if(updaters_, isLeaving);
    std::erase_if(lateUpdaters_, isLeaving);
    std::erase_if(unwatchedLateUpdaters_, isLeaving);
    ++listEdits_;
    for (GameObject* object : objects) {
        Walk(*object, mark(false));
    }
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    ++contentsVersion_;
    auto& siblings = object.parent_ == nullptr ? roots_ : object.parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& o) { return o.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    object.parent_ = nullptr;
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    ++contentsVersion_;
    object->parent_ = parent;
    auto& siblings = parent == nullptr ? roots_ : parent->children_;
    siblings.push_back(std::move(object));
}

}  // namespace engine
