/*
 * Steps particle systems through frames of a fixed length and checks how many particles are out,
 * where they are and whether the system still plays. The fixture hands out a system that emits
 * nothing by itself and whose particles live ten seconds, so each test switches on just what it
 * measures. The last test builds its own engines, because it has to choose their seeds.
 */
#include <vector>

#include "SceneFixture.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public SceneFixture {
  protected:
    ParticleSystem& System() {
        auto& system = scene->CreateObject("confetti").AddComponent<ParticleSystem>();
        system.emissionRate = 0.0F;
        // The two ends of a range; with both equal, the lifetime does not vary.
        system.startLifetime = {10.0F, 10.0F};
        return system;
    }
};

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndAFinishedSystemStops) {
    ParticleSystem& system = System();
    system.looping = false;
    system.duration = 1.0F;
    system.startLifetime = {0.5F, 0.5F};
    system.bursts = {{0.0F, 10}};
    EXPECT_TRUE(system.isPlaying()) << "plays when its object wakes";

    // The frames end at 0.25, 0.5, 0.75 and 1.0 s. The burst is gone by the third, but the system
    // plays on until its duration is over.
    Frames(1, 0.25);
    EXPECT_EQ(system.particleCount(), 10);
    Frames(1, 0.25);
    EXPECT_EQ(system.particleCount(), 10);
    Frames(1, 0.25);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying()) << "its cycle has not ended";
    Frames(1, 0.25);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ALoopEmitsSteadilyAndFiresEachBurstOncePerCycle) {
    ParticleSystem& system = System();
    system.duration = 1.0F;
    system.emissionRate = 10.0F;
    system.bursts = {{0.5F, 3}};
    Frames(8, 0.25);
    // Eight frames make two cycles of one second. None of the 26 has died, since they live for ten
    // seconds.
    EXPECT_EQ(system.particleCount(), 2 * 10 + 2 * 3);
    EXPECT_TRUE(system.isPlaying());

    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    Frames(4, 0.25);
    EXPECT_EQ(system.particleCount(), 26) << "stopped, the particles out live on";
    system.Stop(true);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheGamesRandomDrawsAlone) {
    // Has to start from the same seed as the fixture's engine: the two then draw the same numbers
    // unless the particles used some up.
    engine::RandomSource untouched(0);
    ParticleSystem& system = System();
    system.bursts = {{0.0F, 50}};
    Frames(2, 0.25);
    ASSERT_EQ(system.particleCount(), 50);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(engine.random().Range(0, 1000000), untouched.Range(0, 1000000));
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyFromTheObjectAndFall) {
    ParticleSystem& system = System();
    system.transform().localPosition = {3.0F, 4.0F, 0.0F};
    system.startSpeed = {2.0F, 2.0F};
    system.gravityModifier = 1.0F;
    system.Emit(1);
    // A single step of half a second, without a frame: the speed becomes 2 - 4.905 = -2.905 and
    // the height 4 - 1.4525 = 2.5475.
    system.Simulate(0.5F);
    const ParticleSystem::Particle& p = system.particles().front();
    // Straight up at 2, pulled down by 9.81 for half a second, moved with the new speed.
    EXPECT_NEAR(p.velocity.y, 2.0F - 9.81F * 0.5F, 1e-4F);
    EXPECT_NEAR(p.position.y, 4.0F + p.velocity.y * 0.5F, 1e-4F);
    EXPECT_NEAR(p.position.x, 3.0F, 1e-4F);
}

TEST(ParticleSystemSeedTest, TheSameSeedSpraysTheSameParticles) {
    auto spray = [](std::uint64_t seed) {
        engine::Engine engine(nullptr, seed);
        engine.scenes().RegisterScene("S", [](engine::Scene&) {});
        engine.scenes().LoadScene("S");
        engine.Frame(0.0);
        auto& system =
            engine.scenes().activeScene()->CreateObject("rain").AddComponent<ParticleSystem>();
        system.spread = 360.0F;
        system.shapeSize = {10.0F, 10.0F};
        system.startSpeed = {1.0F, 3.0F};
        engine.Frame(0.25);
        std::vector<float> xs;
        for (const auto& p : system.particles()) {
            // Mixes place and speed, so that both random draws count in the comparison.
            xs.push_back(p.position.x + p.velocity.y);
        }
        return xs;
    };
    // Checked first, because two empty lists would also compare equal.
    EXPECT_EQ(spray(7).size(), 2U);
    EXPECT_EQ(spray(7), spray(7));
    EXPECT_NE(spray(7), spray(8));
}

}  // namespace
