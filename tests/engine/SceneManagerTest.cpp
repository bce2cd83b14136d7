/*
 * Checks when scenes change and what survives the change. Builders registered by name fill a scene
 * when it is loaded, and the switch comes at the end of a frame, so tests call Frame between
 * asking and looking. Counter components share one integer that tells how many of them were
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Scene;

class Counter : public engine::Component {
  public:
    explicit Counter(int& destroyed) : destroyed_(destroyed) {}

  protected:
    void OnDestroy() override { ++destroyed_; }

  private:
    int& destroyed_;
};

class SceneManagerTest : public testing::Test {
  protected:
    SceneManagerTest() {
        for (const char* name : {"One", "Two"}) {
            // The builder runs long after this loop, so it copies the name pointer; the literal
            // behind it lives as long as the program.
            engine_.scenes().RegisterScene(name, [this, name](Scene& s) {
                s.CreateObject(std::string("in") + name).AddComponent<Counter>(destroyed);
            });
        }
    }

    // Declared before the engine, so it is destroyed after it, and any OnDestroy during the
    // engine's teardown still has a live integer to raise.
    int destroyed = 0;
    Engine engine_;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneWholeAtTheEndOfTheFrame) {
    engine_.scenes().LoadScene("One");
    engine_.Frame(0.016);
    ASSERT_EQ(engine_.scenes().activeSceneName(), "One");
    engine_.scenes().LoadScene("Two");
    EXPECT_EQ(engine_.scenes().activeSceneName(), "One") << "the change waits for the frame's end";
    engine_.Frame(0.016);
    EXPECT_EQ(engine_.scenes().activeSceneName(), "Two");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine_.scenes().activeScene()->Find("inOne"), nullptr);
    // An unknown name fails in the call itself, not in a later frame.
    EXPECT_THROW(engine_.scenes().LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneManagerTest, BackgroundLoadWaitsForActivationThenSwitchesAtOnce) {
    engine_.scenes().LoadScene("One");
    engine_.Frame(0.016);
    auto op = engine_.scenes().LoadSceneAsync("Two");
    // Set before the first frame runs, so the load has no chance to activate. Progress then stops
    // at 0.9 until the flag is raised.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) {
        engine_.Frame(0.016);
    }
    EXPECT_EQ(engine_.scenes().activeSceneName(), "One");
    EXPECT_FLOAT_EQ(op->progress, 0.9F);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    engine_.Frame(0.016);
    EXPECT_EQ(engine_.scenes().activeSceneName(), "Two");
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSceneChanges) {
    engine_.scenes().LoadScene("One");
    engine_.Frame(0.016);
    GameObject& keeper = engine_.scenes().activeScene()->CreateObject("keeper");
    keeper.AddComponent<Counter>(destroyed);
    GameObject::DontDestroyOnLoad(keeper);
    engine_.scenes().LoadScene("Two");
    engine_.Frame(0.016);
    // Two counters were alive, on inOne and on keeper, so a total of 1 means keeper was spared.
    EXPECT_EQ(destroyed, 1) << "only the scene's own object ended";
    EXPECT_EQ(engine_.scenes().persistentScene().Find("keeper"), &keeper);
}

// Keeps its object across scene changes from the moment it wakes, as the game's services do.
class Keeper : public engine::Component {
  protected:
    // Awake runs while the scene is waking its objects, so the move changes the set being walked.
    void Awake() override { GameObject::DontDestroyOnLoad(gameObject()); }
};

class Waker : public engine::Component {
  public:
    explicit Waker(int& started) : started_(started) {}

  protected:
    void Start() override { ++started_; }

  private:
    int& started_;
};

// A scene whose first object moves out as it wakes still wakes every object after it, loaded
// at once or in the background.
TEST(SceneWakingTest, AnObjectThatLeavesAsItWakesSkipsNoOther) {
    for (const bool background : {false, true}) {
        Engine engine;
        int started = 0;
        engine.scenes().RegisterScene("S", [&started](Scene& s) {
            // The leaving object has to come first. If waking went by index and the list closed up
            // behind it, "first" would slip into its place and be passed over, leaving started at
            // 1.
            s.CreateObject("keeper").AddComponent<Keeper>();
            s.CreateObject("first").AddComponent<Waker>(started);
            s.CreateObject("second").AddComponent<Waker>(started);
        });
        if (background) {
            engine.scenes().LoadSceneAsync("S");
        } else {
            engine.scenes().LoadScene("S");
        }
        engine.Frame(0.016);
        engine.Frame(0.016);
        EXPECT_EQ(started, 2) << (background ? "background load" : "load");
        EXPECT_NE(engine.scenes().persistentScene().Find("keeper"), nullptr);
    }
}

}  // namespace
