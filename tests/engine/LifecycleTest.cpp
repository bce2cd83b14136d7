/*
 * Runs a whole engine frame by frame and compares the component hooks it calls, and their order,
 * with a written-out list. Small components append "label.Hook" to a journal that the fixture owns
 * and they hold by reference. Load switches a scene in with a zero-length frame and then clears
 * the journal, so a test begins with active components that are awake but not yet started: their
 * Start is due in the next frame. Tests about the waking of a fresh scene register it themselves,
 * since Load would throw those entries away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Scene;

// Writes the hooks its subclasses pass on into a shared journal; it has no hooks of its own.
class Labelled : public engine::Component {
  public:
    // Keeps a reference to the journal, not a copy, so the journal has to outlive the component.
    Labelled(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

  protected:
    // Label "a" and hook "Update" become the entry "a.Update", the form every expected list uses.
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }

  private:
    std::vector<std::string>& journal_;
    std::string label_;
};

// Writes every hook it receives.
class Recorder : public Labelled {
  public:
    using Labelled::Labelled;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Has an Update of its own and nothing else.
class Walker : public Labelled {
  public:
    using Labelled::Labelled;

  protected:
    void Update() override { Note("Update"); }
};

// Runs the Update it inherits.
class Runner : public Walker {
  public:
    using Walker::Walker;
};

// Has a LateUpdate of its own and nothing else.
class Follower : public Labelled {
  public:
    using Labelled::Labelled;

  protected:
    void LateUpdate() override { Note("LateUpdate"); }
};

// Activates another object from its Start.
class Waker : public Labelled {
  public:
    Waker(std::vector<std::string>& journal, GameObject& sleeper)
        : Labelled(journal, "waker"), sleeper_(sleeper) {}

  protected:
    // Notes its own call before it wakes the sleeper, so "waker.Start" stands ahead of the
    // sleeper's entries in the journal.
    void Start() override {
        Note("Start");
        sleeper_.SetActive(true);
    }

  private:
    GameObject& sleeper_;
};

// Runs a step from its Update (once it has one), after noting the call.
class Switcher : public Labelled {
  public:
    using Labelled::Labelled;
    // Empty until a test sets it, which it does after the scene is built; calling an empty
    // std::function would throw, hence the check in Update.
    std::function<void()> step;

  protected:
    void Update() override {
        Note("Update");
        if (step) {
            step();
        }
    }
};

// Says its LateUpdate has nothing to do unwatched, but notes every call, so that one made
// while nobody watches shows.
class Decoration : public Labelled {
  public:
    using LateUpdatesOnlyWhenWatched = Decoration;
    using Labelled::Labelled;

  protected:
    // The alias above names the class that declares it. Seen through BusyDecoration it still names
    // Decoration, so the claim can be told apart from one the subclass makes for itself.
    void LateUpdate() override { Note("LateUpdate"); }
};

// Inherits the claim of its base, which does not cover what a subclass may add.
class BusyDecoration : public Decoration {
  public:
    using Decoration::Decoration;
};

// Makes an object from a template in its Awake, as a match's manager makes the players.
class Maker : public Labelled {
  public:
    Maker(std::vector<std::string>& journal, engine::Prefab prefab)
        : Labelled(journal, "maker"), prefab_(std::move(prefab)) {}

  protected:
    // Instantiates from inside the waking of its own object, after the note, so "maker.Awake"
    // comes before any hook that the new object causes.
    void Awake() override {
        Note("Awake");
        gameObject().scene().Instantiate(prefab_);
    }
    void OnEnable() override { Note("OnEnable"); }

  private:
    engine::Prefab prefab_;
};

class LifecycleTest : public testing::Test {
  protected:
    // Runs the builder through the normal scene switch. LoadScene alone wakes nothing; the frame
    // after it does, and at zero seconds it lets no game time pass. Pointers that a builder hands
    // out to its test are therefore set once Load returns.
    void Load(engine::SceneBuilder builder) {
        engine_.scenes().RegisterScene("S", std::move(builder));
        engine_.scenes().LoadScene("S");
        engine_.Frame(0.0);
        journal.clear();
    }

    // Declared before the engine so that it is destroyed after it: components torn down with the
    // engine may still write here.
    std::vector<std::string> journal;
    Engine engine_;
};

TEST_F(LifecycleTest, HooksRunInOrderAndObjectsInCreationOrder) {
    // Registered by hand, because the Awake and OnEnable entries that Load clears are what is
    // checked first.
    engine_.scenes().RegisterScene("S", [this](Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>(journal, "a");
        s.CreateObject("b").AddComponent<Recorder>(journal, "b");
    });
    engine_.scenes().LoadScene("S");
    EXPECT_TRUE(journal.empty()) << "nothing wakes before the scene switches in";
    // The first frame switches the scene in and wakes it, with no Start or Update yet. Each object
    // gets its Awake and OnEnable together before the next object wakes.
    engine_.Frame(0.016);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    engine_.Frame(0.016);
    // The second frame goes in passes over all components: every Start, then every Update, then
    // every LateUpdate, each pass in creation order.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update",
                                                 "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsWithOnlySomeHooksKeepTheirPlaceInTheFrame) {
    Load([this](Scene& s) {
        // A component with no hooks of its own sits first in the scene, to show that it neither
        // adds an entry nor shifts the others.
        s.CreateObject("plain").AddComponent<engine::Component>();
        s.CreateObject("walker").AddComponent<Walker>(journal, "walker");
        s.CreateObject("follower").AddComponent<Follower>(journal, "follower");
        s.CreateObject("runner").AddComponent<Runner>(journal, "runner");
        s.CreateObject("all").AddComponent<Recorder>(journal, "all");
    });
    // Takes the recorder's Start out of the way, so that the next frame holds updates alone.
    engine_.Frame(0.016);
    journal.clear();
    engine_.Frame(0.016);
    // The follower was created between the walker and the runner, but has no Update and so appears
    // in the second pass only. The runner gets its call although its Update is inherited.
    EXPECT_EQ(journal, (std::vector<std::string>{"walker.Update", "runner.Update", "all.Update",
                                                 "follower.LateUpdate", "all.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationDoesNotWakeTwice) {
    GameObject* parent = nullptr;
    Load([&](Scene& s) {
        parent = &s.CreateObject("parent");
        s.CreateObject("child", parent).AddComponent<Recorder>(journal, "c");
    });
    // Switching the parent off reaches the child's component within the call; no frame is needed
    // for its OnDisable.
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    engine_.Frame(0.016);
    EXPECT_EQ(journal.size(), 1U) << "an inactive child gets no updates";
    parent->SetActive(true);
    EXPECT_EQ(journal.back(), "c.OnEnable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* doomed = nullptr;
    Load([&](Scene& s) {
        doomed = &s.CreateObject("doomed");
        doomed->AddComponent<Recorder>(journal, "d");
    });
    // Destroy only marks the object: Find still returns it until the frame has ended.
    GameObject::Destroy(*doomed);
    EXPECT_EQ(engine_.scenes().activeScene()->Find("doomed"), doomed) << "still there mid-frame";
    engine_.Frame(0.016);
    // The component was still waiting for its first Start when it was doomed, and its last frame
    // gives it no Start, Update or LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
    EXPECT_EQ(engine_.scenes().activeScene()->Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedToALiveObjectWakesAtOnceAndStartsNextFrame) {
    GameObject* host = nullptr;
    Load([&](Scene& s) { host = &s.CreateObject("host"); });
    // The host is already active in a running scene, so AddComponent itself runs Awake and
    // OnEnable before it returns.
    host->AddComponent<Recorder>(journal, "late");
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    engine_.Frame(0.016);
    // Entries 0 and 1 came from AddComponent, so entry 2 is the first hook of the frame: Start,
    // ahead of any Update.
    EXPECT_EQ(journal[2], "late.Start");
}

TEST_F(LifecycleTest, AComponentLongInactiveStartsInTheFrameAfterItWakes) {
    GameObject* sleeper = nullptr;
    Load([&](Scene& s) {
        sleeper = &s.CreateObject("sleeper");
        // Switched off before the component is added, so the component is not even woken with the
        // scene.
        sleeper->SetActive(false);
        sleeper->AddComponent<Recorder>(journal, "s");
    });
    engine_.Frame(0.016);
    engine_.Frame(0.016);
    EXPECT_TRUE(journal.empty());
    // Woken between frames, the component has its Start and both updates in the very next frame,
    // however many frames it slept through.
    sleeper->SetActive(true);
    engine_.Frame(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update",
                                                 "s.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentWokenByALaterOnesStartStartsInTheNextFrame) {
    GameObject* sleeper = nullptr;
    GameObject* waker = nullptr;
    Load([&](Scene& s) {
        // Created first, so that the sleeper's component comes before the one the waker object
        // gets later.
        sleeper = &s.CreateObject("sleeper");
        sleeper->SetActive(false);
        sleeper->AddComponent<Recorder>(journal, "s");
        waker = &s.CreateObject("waker");
    });
    engine_.Frame(0.016);
    // Behind the sleeper in the queue for Start, so that frame's walk has passed it already.
    waker->AddComponent<Waker>(journal, *sleeper);
    engine_.Frame(0.016);
    // The sleeper wakes in the middle of the pass for Start, yet gets neither Start nor Update in
    // this frame: a component that has not started is not updated.
    EXPECT_EQ(journal, (std::vector<std::string>{"waker.Start", "s.Awake", "s.OnEnable"}));
    engine_.Frame(0.016);
    // The journal was not cleared in between, so the first three entries are the last frame's and
    // the other three are new.
    EXPECT_EQ(journal, (std::vector<std::string>{"waker.Start", "s.Awake", "s.OnEnable", "s.Start",
                                                 "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, PrefabCloneIsNamedAndWakesWhenDressed) {
    Load([](Scene&) {});
    // The function dresses the new object while its hooks are held back; they run once it returns
    // and before Instantiate does, so no frame is needed to see them.
    const engine::Prefab bot{"bot", [this](GameObject& o) {
                                 o.tag = "Bot";
                                 o.AddComponent<Recorder>(journal, "bot");
                                 EXPECT_TRUE(journal.empty()) << "no hook while dressing";
                             }};
    GameObject& clone = engine_.scenes().activeScene()->Instantiate(bot);
    EXPECT_EQ(clone.name, "bot(Clone)");
    EXPECT_EQ(journal, (std::vector<std::string>{"bot.Awake", "bot.OnEnable"}));
}

TEST_F(LifecycleTest, FindsByPathByUniqueNameAndByType) {
    Load([this](Scene& s) {
        GameObject& canvas = s.CreateObject("Canvas");
        GameObject& panel = s.CreateObject("Panel", &canvas);
        s.CreateObject("Label", &panel).AddComponent<Recorder>(journal, "x");
        s.CreateObject("Twin", &canvas);
        s.CreateObject("Twin", &panel);
    });
    // Find takes either a full path from the root or a bare name. "Label" occurs once and is
    // found, "Twin" occurs twice, under Canvas and under Panel, and gives null, as does a path
    // whose last step is missing.
    Scene& s = *engine_.scenes().activeScene();
    ASSERT_NE(s.Find("Canvas/Panel/Label"), nullptr);
    EXPECT_EQ(s.Find("Canvas/Panel/Label")->path(), "Canvas/Panel/Label");
    EXPECT_EQ(s.Find("Label"), s.Find("Canvas/Panel/Label"));
    EXPECT_EQ(s.Find("Twin"), nullptr) << "an ambiguous name finds nothing";
    EXPECT_EQ(s.Find("Canvas/Nope"), nullptr);
    EXPECT_NE(s.FindObjectOfType<Recorder>(), nullptr);
    // The recorder sits on Label, below Panel, so switching Panel off hides it from the plain
    // search; passing true includes inactive objects.
    s.Find("Panel")->SetActive(false);
    EXPECT_EQ(s.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(s.FindObjectOfType<Recorder>(true), nullptr);
}

// A list of components found by type may be kept while the scene's contents version stays: every
// change that would find another list moves it on, and a frame that changes nothing does not.
TEST_F(LifecycleTest, TheContentsVersionMovesWithEveryChangeAListByTypeWouldSee) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    Load([&](Scene& s) {
        parent = &s.CreateObject("parent");
        child = &s.CreateObject("child", parent);
        child->AddComponent<Recorder>(journal, "c");
    });
    Scene& s = *engine_.scenes().activeScene();
    // Asks only that the version differs after the change, not by how much it moved.
    const auto moves = [&](const char* what, const std::function<void()>& change) {
        const std::uint64_t before = s.contentsVersion();
        change();
        EXPECT_NE(s.contentsVersion(), before) << what;
    };
    // The frame and the two switches below change who is live but not what the scene contains, so
    // a kept list stays valid through them.
    const std::uint64_t still = s.contentsVersion();
    engine_.Frame(0.016);
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(s.contentsVersion(), still) << "nothing joined or left";
    moves("an object made", [&] { s.CreateObject("other"); });
    moves("a component added", [&] { parent->AddComponent<Recorder>(journal, "p"); });
    moves("an object moved", [&] { child->SetParent(nullptr); });
    // Called outside the measured change, since the object leaves the scene at the end of the next
    // frame and the version has to move there.
    GameObject::Destroy(*child);
    moves("an object destroyed at the frame's end", [&] { engine_.Frame(0.016); });
    // The child's recorder went with it, which leaves the one added to the parent.
    EXPECT_EQ(s.FindObjectsOfType<Recorder>(true).size(), 1U);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Load([&](Scene& s) {
        a = &s.CreateObject("a");
        b = &s.CreateObject("b");
    });
    a->transform().localPosition = {10.0F, 5.0F, 0.0F};
    a->transform().localScale = {2.0F, 2.0F, 1.0F};
    b->transform().localPosition = {14.0F, 9.0F, 0.0F};
    // Local values are worked out anew from the parent's position and scale: x is (14 - 10) / 2 =
    // 2 and y is (9 - 5) / 2 = 2. Back in the world, y is 5 + 2 * 2 = 9, where it was before.
    b->SetParent(a);
    EXPECT_FLOAT_EQ(b->transform().localPosition.x, 2.0F);
    EXPECT_FLOAT_EQ(b->transform().position().y, 9.0F);
    // The parent cannot go under its own child: that would close a loop, and it is refused with an
    // exception.
    EXPECT_THROW(a->SetParent(b), std::logic_error);
}

TEST_F(LifecycleTest, OnlyLiveComponentsGetHooksAndTheyKeepTheirOrderThroughChanges) {
    GameObject* middle = nullptr;
    Walker* late = nullptr;
    Load([&](Scene& s) {
        s.CreateObject("a").AddComponent<Walker>(journal, "a");
        middle = &s.CreateObject("b");
        middle->AddComponent<Walker>(journal, "b");
        late = &s.CreateObject("c").AddComponent<Walker>(journal, "c");
    });
    // Returns a copy of one frame's entries. The Start calls of the first frame leave no trace, as
    // a Walker notes nothing but Update.
    const auto frame = [&] {
        journal.clear();
        engine_.Frame(0.016);
        return journal;
    };
    using Calls = std::vector<std::string>;
    late->SetEnabled(false);
    EXPECT_EQ(frame(), (Calls{"a.Update", "b.Update"}));
    late->SetEnabled(true);
    EXPECT_EQ(frame(), (Calls{"a.Update", "b.Update", "c.Update"}));
    // Switches off the whole object this time, where the lines above disabled a single component;
    // the effect on the order is the same.
    middle->SetActive(false);
    EXPECT_EQ(frame(), (Calls{"a.Update", "c.Update"}));
    middle->SetActive(true);
    EXPECT_EQ(frame(), (Calls{"a.Update", "b.Update", "c.Update"})) << "back in its own place";
}

TEST_F(LifecycleTest, AHookThatChangesWhoIsLiveAffectsOnlyTheRestOfTheFrame) {
    Walker* early = nullptr;
    Switcher* first = nullptr;
    Walker* ahead = nullptr;
    Walker* doomed = nullptr;
    Switcher* last = nullptr;
    Load([&](Scene& s) {
        early = &s.CreateObject("early").AddComponent<Walker>(journal, "early");
        first = &s.CreateObject("first").AddComponent<Switcher>(journal, "first");
        ahead = &s.CreateObject("ahead").AddComponent<Walker>(journal, "ahead");
        doomed = &s.CreateObject("doomed").AddComponent<Walker>(journal, "doomed");
        last = &s.CreateObject("last").AddComponent<Switcher>(journal, "last");
    });
    // Gets every Start done, so that the frames below differ only in who is enabled.
    engine_.Frame(0.016);
    early->SetEnabled(false);
    ahead->SetEnabled(false);
    // Runs in the middle of the Update pass: "ahead" and "doomed" come later in the order and feel
    // the change in the same frame. Clearing the step has to be its last act, since that destroys
    // the closure being run.
    first->step = [&] {
        ahead->SetEnabled(true);
        doomed->SetEnabled(false);
        first->step = nullptr;
    };
    // By now the pass has gone by "early", so enabling it takes effect in the next frame.
    last->step = [&] {
        early->SetEnabled(true);
        last->step = nullptr;
    };
    journal.clear();
    engine_.Frame(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Update", "ahead.Update", "last.Update"}))
        << "one woken ahead of the walk runs, one woken behind it waits";
    journal.clear();
    engine_.Frame(0.016);
    // Both steps have cleared themselves, so nothing changes in this frame; "doomed" stays
    // disabled and is still absent.
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Update", "first.Update", "ahead.Update",
                                                 "last.Update"}));
}

TEST_F(LifecycleTest, LateUpdatesWithNothingToDoUnwatchedAreSkippedWhileNobodyWatches) {
    Follower* follower = nullptr;
    Load([&](Scene& s) {
        s.CreateObject("plain").AddComponent<Decoration>(journal, "plain");
        s.CreateObject("busy").AddComponent<BusyDecoration>(journal, "busy");
        follower = &s.CreateObject("follower").AddComponent<Follower>(journal, "follower");
    });
    engine_.watched = false;
    // Leaves and rejoins the live components while nobody watches, to show that it comes back with
    // its LateUpdate and in its old place.
    follower->SetEnabled(false);
    follower->SetEnabled(true);
    journal.clear();
    engine_.Frame(0.016);
    // "plain" makes the claim for its own class and is passed over; "busy" merely inherits it and
    // is called.
    EXPECT_EQ(journal, (std::vector<std::string>{"busy.LateUpdate", "follower.LateUpdate"}));
    engine_.watched = true;
    journal.clear();
    engine_.Frame(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"plain.LateUpdate", "busy.LateUpdate",
                                                 "follower.LateUpdate"}));
}

// A template made while the scene wakes goes on waking the rest of the scene in the order of
// the scene, before the walk that called it carries on.
TEST_F(LifecycleTest, ATemplateMadeInAnAwakeWakesTheRestOfTheSceneInOrder) {
    const engine::Prefab clone{
        "clone", [this](GameObject& o) { o.AddComponent<Recorder>(journal, "clone"); }};
    engine_.scenes().RegisterScene("S", [&](Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>(journal, "a");
        // One object with two components and a child, followed by a sibling, so that the rest of
        // the scene at the time of the maker's Awake includes something beside it, below it and
        // after it.
        GameObject& maker = s.CreateObject("maker");
        maker.AddComponent<Maker>(journal, clone);
        maker.AddComponent<Recorder>(journal, "beside");
        s.CreateObject("below", &maker).AddComponent<Recorder>(journal, "below");
        s.CreateObject("c").AddComponent<Recorder>(journal, "c");
    });
    engine_.scenes().LoadScene("S");
    engine_.Frame(0.0);
    // The clone is made during "maker.Awake" but was created last, so its hooks close the list.
    // Even the maker's own OnEnable and the components after it come first.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "a.Awake", "a.OnEnable", "maker.Awake", "maker.OnEnable", "beside.Awake",
                           "beside.OnEnable", "below.Awake", "below.OnEnable", "c.Awake",
                           "c.OnEnable", "clone.Awake", "clone.OnEnable"}));
}

// What a template changes elsewhere in a live scene while it is made takes effect, in the
// order of the scene, once it is made: a component added to an object deep in the scene, one
// disabled, an object deactivated.
TEST_F(LifecycleTest, WhatATemplateChangesElsewhereTakesEffectWhenItIsMade) {
    GameObject* x = nullptr;
    Recorder* y = nullptr;
    GameObject* z = nullptr;
    Load([&](Scene& s) {
        GameObject& root = s.CreateObject("root");
        GameObject& middle = s.CreateObject("middle", &root);
        x = &s.CreateObject("x", &middle);
        y = &s.CreateObject("y", &middle).AddComponent<Recorder>(journal, "y");
        z = &s.CreateObject("z", &root);
        z->AddComponent<Recorder>(journal, "z");
    });
    // Touches three other objects before it dresses its own. "y" and "z" were woken by Load, so
    // only their OnDisable shows; the recorder for "x" is new and shows Awake and OnEnable.
    const engine::Prefab clone{"clone", [&](GameObject& o) {
                                   x->AddComponent<Recorder>(journal, "added");
                                   y->SetEnabled(false);
                                   z->SetActive(false);
                                   o.AddComponent<Recorder>(journal, "clone");
                               }};
    // All these hooks have run by the time Instantiate returns; no frame follows before the check.
    engine_.scenes().activeScene()->Instantiate(clone);
    EXPECT_EQ(journal, (std::vector<std::string>{"added.Awake", "added.OnEnable", "y.OnDisable",
                                                 "z.OnDisable", "clone.Awake", "clone.OnEnable"}));
}

}  // namespace
