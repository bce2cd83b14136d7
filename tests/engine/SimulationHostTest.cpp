/*
 * Runs a simulation inside a scene and counts its ticks, to show that they follow scaled game time
 * and not the number of frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/SimulationHost.hpp"
#include "engine/Time.hpp"

namespace {

class Counter : public sim::SimBehaviour {
  public:
    void SimulateTick() override { ++ticks; }
    int ticks = 0;
};

TEST(SimulationHostTest, FramesRunTheTicksTheirGameTimeAsksForAndNoneWhilePaused) {
    engine::Engine engine;
    Counter* counter = nullptr;
    engine.scenes().RegisterScene("Match", [&](engine::Scene& scene) {
        auto host = std::make_unique<engine::SimulationHost>();
        sim::ObjectDef def;
        def.name = "counter";
        // The pointer stays good after the host is moved into the scene, because moving the
        // unique_ptr leaves the host where it is.
        counter = &host->simulation().Create<Counter>(def);
        scene.SetSimulation(std::move(host));
    });
    engine.scenes().LoadScene("Match");
    // Brings the scene in without adding any game time to the count.
    engine.Frame(0.0);
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_EQ(counter->ticks, 50) << "one second of frames holds fifty 0.02 s ticks";
    engine::Time::SetTimeScale(0.0F);
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_EQ(counter->ticks, 50);
}

}  // namespace
