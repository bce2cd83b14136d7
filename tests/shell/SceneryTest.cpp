/*
 * Covers how a match's surroundings are chosen and shown, and how the crowd moves. The rules of
 * escenarios are tested first without a scene: Draw is fed scripted numbers, and Read and Describe
 * turn a choice into words and back. The scene tests then put a choice in the static forced, load
 * "Game" and look at which lights, materials and weather objects are on. The last test steps
 * PublicoManager in hundredths of a second and notes when each block of the crowd switches.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AnimatorController.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "profile/PrefsKeys.hpp"
#include "shell/PublicoManager.hpp"
#include "shell/escenarios.hpp"

namespace {

using shell::escenarios;
using Tiempo = shell::escenarios::Tiempo;
using Dressing = shell::escenarios::Dressing;
using Forced = shell::escenarios::Forced;

// Hands out the given numbers in turn and notes each range asked for.
struct ScriptedRange {
    // Taken from the front, one per call. There must be at least as many as the code asks for,
    // since front() on an empty deque is undefined.
    std::deque<int> numbers;
    std::vector<std::pair<int, int>> asked;
    int operator()(int from, int to) {
        asked.emplace_back(from, to);
        const int n = numbers.front();
        numbers.pop_front();
        return n;
    }
};

TEST(EscenariosTest, DrawsThePictureTheNightAndTheWeatherByTheirRules) {
    // The upper end of a range is left out: {0, 10} picks one of ten pictures, {1, 6} is one in
    // five for night, {1, 4} one in three for rain and {1, 25} one in 24 for snow.
    const std::vector<std::pair<int, int>> all = {{0, 10}, {1, 6}, {1, 4}, {1, 25}};
    const std::vector<std::pair<int, int>> noWeather = {{0, 10}, {1, 6}};
    struct Case {
        const char* what;
        std::deque<int> numbers;
        int division;
        int level;
        Dressing expected;
        std::vector<std::pair<int, int>> asked;
    };
    // The numbers are picture, night, rain, snow. So {6, 2, 3, 5} means picture 6, night on the 2,
    // rain on the 3, and then snow on the 5, which takes the rain's place. At level 25 just two
    // numbers are given, because the two weather draws are skipped altogether.
    const Case cases[] = {
        {"an ordinary dry day", {3, 1, 1, 1}, 1, 26, {3, false, Tiempo::Seco}, all},
        {"the last picture below division 5", {9, 1, 1, 1}, 4, 26, {9, false, Tiempo::Seco}, all},
        {"the last picture becomes the one before from 5",
         {9, 1, 1, 1},
         5,
         26,
         {8, false, Tiempo::Seco},
         all},
        {"and so in division 7", {9, 1, 1, 1}, 7, 26, {8, false, Tiempo::Seco}, all},
        {"night on a 2 of five", {0, 2, 1, 1}, 1, 26, {0, true, Tiempo::Seco}, all},
        {"no night on the other draws", {0, 5, 1, 1}, 1, 26, {0, false, Tiempo::Seco}, all},
        {"rain on a 3 of three", {0, 1, 3, 1}, 1, 26, {0, false, Tiempo::Lluvia}, all},
        {"snow on a 5 of 24", {0, 1, 1, 5}, 1, 26, {0, false, Tiempo::Nieve}, all},
        {"snow replaces rain", {6, 2, 3, 5}, 9, 26, {6, true, Tiempo::Nieve}, all},
        {"rain without snow on a 24", {0, 1, 3, 24}, 1, 26, {0, false, Tiempo::Lluvia}, all},
        {"below level 26 no weather is drawn, night still is",
         {9, 2},
         7,
         25,
         {8, true, Tiempo::Seco},
         noWeather},
        {"above 26 the weather falls", {1, 1, 3, 1}, 1, 33, {1, false, Tiempo::Lluvia}, all},
    };
    for (const Case& c : cases) {
        ScriptedRange range{c.numbers, {}};
        // Passed by reference, so that the draws are noted in this object; a copy would keep them
        // to itself and leave asked empty here.
        const Dressing drawn = escenarios::Draw(std::ref(range), 10, c.division, c.level);
        EXPECT_EQ(drawn, c.expected) << c.what;
        // The ranges matter as much as the result: an extra or missing draw would shift the
        // numbers that follow.
        EXPECT_EQ(range.asked, c.asked) << c.what;
    }
}

TEST(EscenariosTest, ReadsTheWordsOfAChoiceAndWritesThemBack) {
    // An empty field leaves that part to chance, which is not the same as false or picture 0. The
    // phrases keep the order Describe writes, time of day, weather, pitch, so they come back
    // unchanged.
    const std::pair<const char*, Forced> choices[] = {
        {"random", {}},
        {"night rain", {std::nullopt, true, Tiempo::Lluvia}},
        {"day dry pitch 0", {0, false, Tiempo::Seco}},
        {"snow pitch 9", {9, std::nullopt, Tiempo::Nieve}},
        {"night", {std::nullopt, true, std::nullopt}},
    };
    for (const auto& [words, choice] : choices) {
        EXPECT_EQ(escenarios::Read(words), choice) << words;
        EXPECT_EQ(escenarios::Describe(choice), words);
    }
    // The last word of a kind counts; "random" forgets what came before it.
    EXPECT_EQ(escenarios::Read("rain day snow"), (Forced{std::nullopt, false, Tiempo::Nieve}));
    EXPECT_EQ(escenarios::Read("night random rain"),
              (Forced{std::nullopt, std::nullopt, Tiempo::Lluvia}));
    // Refused: an unknown word, a pitch with no number, one outside 0 to 9 or not a number, and a
    // capital letter. A refusal returns no value and fills in the problem.
    for (const char* wrong : {"fog", "pitch", "pitch 10", "pitch -1", "pitch x", "Night"}) {
        std::string problem;
        EXPECT_FALSE(escenarios::Read(wrong, &problem)) << wrong;
        EXPECT_FALSE(problem.empty()) << wrong;
    }
}

class EscenariosSceneTest : public testing::Test {
  protected:
    EscenariosSceneTest() {
        engine.scenes().RegisterScene("Game", [this](engine::Scene& scene) { Build(scene); });
    }
    // The choice is static, and left in place it would decide the scenes of later tests.
    ~EscenariosSceneTest() override { escenarios::forced = {}; }

    // The name is all that is needed: the tests tell by it which material a renderer carries.
    static std::shared_ptr<engine::Material> Paint(const char* name) {
        auto material = std::make_shared<engine::Material>();
        material->name = name;
        return material;
    }

    // Sets the scene as it is before the component acts: day light on at 1.4, night light and
    // weather off, plain grass and ball. What a test finds different afterwards is the component's
    // doing. It runs at each load and points dressing at the new component.
    void Build(engine::Scene& scene) {
        engine::GameObject& object = scene.CreateObject("Escenarios");
        dressing = &object.AddComponent<escenarios>();
        // Ten separate sprites, so that comparing pointers tells which picture is shown.
        for (int i = 0; i < 10; ++i) {
            dressing->campos.push_back(std::make_shared<engine::Sprite>());
        }
        dressing->camposImage = &scene.CreateObject("Campo").AddComponent<engine::SpriteRenderer>();
        engine::GameObject& day = scene.CreateObject("Directional Light");
        dressing->luzPrincipal = &day.AddComponent<engine::Light>();
        dressing->luzPrincipal->intensity = 1.4F;
        dressing->luzDia = &day;
        dressing->luzNoche = &scene.CreateObject("LuzNoche");
        dressing->luzNoche->SetActive(false);
        dressing->cesped = &scene.CreateObject("Grass").AddComponent<engine::MeshRenderer>();
        dressing->cesped->SetMaterial(Paint("Grass"));
        dressing->noche = Paint("noche");
        dressing->lluvia = &scene.CreateObject("Lluvia");
        dressing->lluvia->SetActive(false);
        dressing->nieve = &scene.CreateObject("Nieve");
        dressing->nieve->SetActive(false);
        dressing->balon = &scene.CreateObject("Ball").AddComponent<engine::MeshRenderer>();
        dressing->balon->SetMaterial(Paint("BallAvatar"));
        dressing->balonNaranja = Paint("balonNaranja");
    }

    // The choice has to be in place before the load, as the component applies it when it starts;
    // the two frames give it time to do so.
    void Start(Forced choice) {
        escenarios::forced = std::move(choice);
        engine.scenes().LoadScene("Game");
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
    }

    engine::Engine engine;
    escenarios* dressing = nullptr;
};

TEST_F(EscenariosSceneTest, ShowsTheChosenPictureLightAndWeather) {
    struct Case {
        Forced choice;
        bool day, night, rain, snow;
        const char* grass;
        const char* ball;
        float intensity;
    };
    // Night changes the light object and the grass. Rain and snow change the ball and lower the
    // main light from 1.4 to 1.0, by day and by night alike.
    const Case cases[] = {
        {{3, false, Tiempo::Seco}, true, false, false, false, "Grass", "BallAvatar", 1.4F},
        {{9, true, Tiempo::Seco}, false, true, false, false, "noche", "BallAvatar", 1.4F},
        {{0, false, Tiempo::Lluvia}, true, false, true, false, "Grass", "balonNaranja", 1.0F},
        {{5, true, Tiempo::Lluvia}, false, true, true, false, "noche", "balonNaranja", 1.0F},
        {{8, false, Tiempo::Nieve}, true, false, false, true, "Grass", "balonNaranja", 1.0F},
    };
    for (const Case& c : cases) {
        const std::string what = escenarios::Describe(c.choice);
        Start(c.choice);
        ASSERT_NE(dressing, nullptr);
        // Each case names a picture, so the optional can be dereferenced.
        EXPECT_EQ(dressing->dressing().campo, *c.choice.campo) << what;
        EXPECT_EQ(dressing->camposImage->sprite,
                  dressing->campos[static_cast<std::size_t>(*c.choice.campo)])
            << what;
        EXPECT_EQ(dressing->luzDia->activeSelf(), c.day) << what;
        EXPECT_EQ(dressing->luzNoche->activeSelf(), c.night) << what;
        EXPECT_EQ(dressing->lluvia->activeSelf(), c.rain) << what;
        EXPECT_EQ(dressing->nieve->activeSelf(), c.snow) << what;
        EXPECT_EQ(dressing->cesped->material()->name, c.grass) << what;
        EXPECT_EQ(dressing->balon->material()->name, c.ball) << what;
        EXPECT_FLOAT_EQ(dressing->luzPrincipal->intensity, c.intensity) << what;
    }
}

TEST_F(EscenariosSceneTest, DrawsFromTheEffectsSourceAndLeavesTheGamesOwnAlone) {
    engine::Prefs::SetInt(profile::PrefsKeys::kUserDivision, 7);
    engine.random().Seed(11);
    // A twin with the same seed. If a match took even one number from the engine's own source, the
    // two would be out of step and the comparison at the end would fail.
    engine::RandomSource untouched(11);
    std::vector<int> seen(10, 0);
    for (int match = 0; match < 200; ++match) {
        // An empty choice leaves everything to the draw.
        Start({});
        ++seen[static_cast<std::size_t>(dressing->dressing().campo)];
    }
    // From division 5 the last picture never shows and the one before it twice as often.
    EXPECT_EQ(seen[9], 0);
    // With ten equal chances, picture 8 collects its own draws and those of 9: about 40 in 200,
    // against about 20 for picture 7.
    EXPECT_GT(seen[8], seen[7]);
    EXPECT_EQ(engine.random().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST(PublicoManagerTest, TheBlocksStandOneByOneThenSitTheSameWayEveryTenSeconds) {
    engine::Engine engine;
    engine.scenes().RegisterScene("Game", [](engine::Scene&) {});
    engine.scenes().LoadScene("Game");
    engine.Frame(0.0);
    engine::Scene& scene = *engine.scenes().activeScene();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Animar"}};
    controller->defaultState = "Animar";
    auto& manager = scene.CreateObject("Gradas").AddComponent<shell::PublicoManager>();
    std::vector<engine::Animator*> blocks;
    for (int i = 0; i < 3; ++i) {
        auto& animator =
            scene.CreateObject("Publico" + std::to_string(i)).AddComponent<engine::Animator>();
        animator.SetController(controller);
        // An animator that is off stands for a seated block, so the first change noted for a block
        // is its standing up.
        animator.SetEnabled(false);
        blocks.push_back(&animator);
    }
    // A block away from the scene is passed over without a pause.
    blocks[1]->gameObject().SetActive(false);
    // Handed over before the next frame, so the manager finds its blocks when it starts.
    manager.publicos = blocks;

    // The times, to the hundredth of a second, at which each block changes.
    std::vector<std::vector<int>> changes(3);
    std::vector<bool> was(3, false);
    // The first frame has no length and the others last 0.01 s, so the frame number is the time in
    // hundredths. 4100 frames reach past the fifth change, due near 4048, and end before a sixth.
    for (int frame = 0; frame <= 4100; ++frame) {
        engine.Frame(frame == 0 ? 0.0 : 0.01);
        for (std::size_t i = 0; i < 3; ++i) {
            if (blocks[i]->enabled() != was[i]) {
                was[i] = blocks[i]->enabled();
                changes[i].push_back(frame);
            }
        }
    }
    // Up at once and 0.06 s later, down 10 s after the last stood up, and so on; a wait ends on
    // the first frame past its time, so each may come a frame or so late.
    const std::vector<int> first = {0, 1012, 2024, 3036, 4048};
    // The step of 1012 is 6 + 6 + 1000: a pause after each of the two blocks present, then the ten
    // seconds. The sizes are asserted because the loop below indexes both lists.
    ASSERT_EQ(changes[0].size(), first.size());
    ASSERT_EQ(changes[2].size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_NEAR(changes[0][k], first[k], 3) << k;
        // The order is the same going up and coming down: block 2 follows block 0 by 0.06 s each
        // time.
        EXPECT_NEAR(changes[2][k] - changes[0][k], 6, 1) << k;
    }
    EXPECT_TRUE(changes[1].empty());
}

}  // namespace
