/*
 * Checks how stored preferences turn into the kit, shirt, dance and labels that characters show.
 * Most tests run in an empty scene to which they add just the objects they need; the last group
 * uses the real match scene. A test writes the preferences first, then activates a component or
 * runs frames, and compares materials and sprites by pointer. The fixtures reset process-wide
 * profile state before and after a test, because the rival's portrait is held in a static that
 * outlives a scene.
 */
#include <gtest/gtest.h>

#include "GameScene.hpp"
#include "engine/Time.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "profile/Bailes.hpp"
#include "profile/CelebracionesGol.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/KitCatalog.hpp"
#include "profile/KitWardrobe.hpp"

namespace {

using Kits = std::vector<std::shared_ptr<engine::Material>>;

// The materials differ in name and address only. Tests compare the shared pointers, so each entry
// must be an object of its own.
Kits SomeKits(int count) {
    Kits kits;
    for (int i = 0; i < count; ++i) {
        auto kit = std::make_shared<engine::Material>();
        kit->name = "kit" + std::to_string(i);
        kits.push_back(std::move(kit));
    }
    return kits;
}

// The shirts are single white pixels that look alike; as with the kits, the pointer tells them
// apart.
std::vector<std::shared_ptr<const engine::Sprite>> SomeShirts(int count) {
    std::vector<std::shared_ptr<const engine::Sprite>> shirts;
    for (int i = 0; i < count; ++i) {
        shirts.push_back(std::make_shared<engine::Sprite>(
            engine::Sprite{"shirt" + std::to_string(i), 1, 1, {0xFFFFFFFFU}}));
    }
    return shirts;
}

// An engine with one empty scene, into which tests put their own objects. The active scene is
// fetched only after the load request and a first frame of zero seconds, so scene is ready when
// the constructors of derived fixtures run.
class KitFixture : public testing::Test {
  protected:
    KitFixture() {
        profile::ElementosDelUsuario::ResetProcessState();
        engine.scenes().RegisterScene("S", [](engine::Scene&) {});
        engine.scenes().LoadScene("S");
        engine.Frame(0.0);
        scene = engine.scenes().activeScene();
    }
    ~KitFixture() override { profile::ElementosDelUsuario::ResetProcessState(); }

    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(seconds);
        }
    }

    engine::MeshRenderer& Character(const std::string& name) {
        auto& mesh = scene->CreateObject(name).AddComponent<engine::MeshRenderer>();
        mesh.mesh = engine::MeshRenderer::Mesh::Character;
        return mesh;
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

TEST_F(KitFixture, TheUsersKitNumberFallsBackToTheFirstKitOutsideTheList) {
    // With five kits, the stored numbers 1 to 5 give index 0 to 4, so 3 gives 2. Anything outside,
    // here 0, 6 and -2, gives index 0, the same as a stored 1.
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {1, 0}, {3, 2}, {5, 4}, {6, 0}, {-2, 0}};
    for (const auto& [stored, index] : cases) {
        engine::Prefs::SetInt("user_avatar", stored);
        EXPECT_EQ(profile::EquipacionPersonaje::UserKitIndex(5), index) << stored;
    }
}

TEST_F(KitFixture, ACharacterWearsTheUsersKitWhenItStartsAndWhenShownAgain) {
    engine::Prefs::SetInt("user_avatar", 3);
    engine::Prefs::SetInt("rival_avatar", 4);
    engine::MeshRenderer& body = Character("Player");
    engine::GameObject& holder = scene->CreateObject("Kit");
    auto& kit = holder.AddComponent<profile::EquipacionPersonaje>();
    kit.personaje = &body;
    kit.equipaciones = SomeKits(5);
    kit.camisetas = SomeShirts(5);
    auto& shirt = scene->CreateObject("Shirt").AddComponent<engine::Image>();
    kit.camisetaUsuario = &shirt;
    Frames(1, 0.1);
    EXPECT_EQ(body.material(), kit.equipaciones[2]);
    EXPECT_EQ(shirt.sprite, kit.camisetas[2]);
    // The rival's number is taken over as stored, while the user's 3 became index 2 above.
    EXPECT_EQ(kit.equipacionContraria, 4);

    engine::Prefs::SetInt("user_avatar", 40);
    // Switching the holder off and on is enough to dress the character again; no frame runs before
    // the check. The stored 40 lies outside the five kits, so the first one is worn.
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_EQ(body.material(), kit.equipaciones[0]);
}

// Follows the rival's kit number as it is stored during a search. Changes come at about 0.3, 0.6,
// 0.9 and 1.2 s, the last one after the search ended at 1.0 s. Five kits give 0, 1, 2, 3; with
// three kits the fourth change wraps round to 0.
TEST_F(KitFixture, TheRivalsKitsTurnUntilTheSearchEndsAndTheLastOneStays) {
    for (const int count : {5, 3}) {
        engine::MeshRenderer& body = Character("Rival");
        auto& kit = scene->CreateObject("RivalKit").AddComponent<profile::EquipacionPersonaje>();
        kit.personaje = &body;
        kit.equipaciones = SomeKits(count);
        kit.camisetas = SomeShirts(count);
        auto& shirt = scene->CreateObject("RivalShirt").AddComponent<engine::Image>();
        kit.camiseta = &shirt;
        kit.buscandoPersonaje = true;
        // A negative number means no kit has been shown yet, and the loop below skips it, so a
        // number left by the earlier round is not recorded.
        engine::Prefs::SetInt("rival_avatar", -1);
        // Fifty frames a second; the first starts the screen, the search ends 1.0 s later.
        engine.Frame(0.02);
        const float started = engine::Time::time();
        std::vector<int> shown;
        std::vector<float> when;
        // A fifth change would be due at about 1.5 s, so running on to 1.6 s also shows that the
        // turning has stopped.
        while (engine::Time::time() - started < 1.6F) {
            // The clock is a sum of many small float steps, so the limit is lowered slightly;
            // otherwise rounding could put the end of the search off by a frame.
            if (engine::Time::time() - started >= 1.0F - 1e-4F) {
                kit.buscandoPersonaje = false;
            }
            engine.Frame(0.02);
            const int stored = engine::Prefs::GetInt("rival_avatar");
            // Only a change is recorded, since the same number is read again in the frames between
            // two turns.
            if (stored >= 0 && (shown.empty() || stored != shown.back())) {
                shown.push_back(stored);
                when.push_back(engine::Time::time() - started);
            }
        }
        // Each kit 0.3 s after the last (each wait may end up to a frame late), and one more
        // after the search ended.
        const std::vector<int> expected =
            count == 5 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 1, 2, 0};
        // Fatal, because the code below calls shown.back() and uses it as an index.
        ASSERT_EQ(shown, expected) << count << " kits";
        for (std::size_t i = 0; i < when.size(); ++i) {
            const float steps = static_cast<float>(i + 1);
            // Lateness adds up, as each wait begins where the last one ended. The third change (i
            // = 2) may therefore come between 0.899 and 0.963 s.
            EXPECT_GE(when[i], 0.3F * steps - 0.001F) << i;
            EXPECT_LE(when[i], 0.3F * steps + 0.021F * steps) << i;
        }
        EXPECT_EQ(body.material(), kit.equipaciones[static_cast<std::size_t>(shown.back())]);
        EXPECT_EQ(shirt.sprite, kit.camisetas[static_cast<std::size_t>(shown.back())]);
    }
}

TEST_F(KitFixture, ADownloadedPortraitReplacesTheRivalsShirtWhenTheSearchEnds) {
    auto& kit = scene->CreateObject("RivalKit").AddComponent<profile::EquipacionPersonaje>();
    kit.personaje = &Character("Rival");
    kit.equipaciones = SomeKits(2);
    auto& shirt = scene->CreateObject("RivalShirt").AddComponent<engine::Image>();
    kit.camiseta = &shirt;
    kit.buscandoPersonaje = true;
    // Four frames of 0.1 s outlast one 0.3 s turn, so the kits have begun to turn before the
    // portrait arrives. The same span after the search ends leaves time for the last turn.
    Frames(4, 0.1);
    const auto portrait =
        std::make_shared<engine::Sprite>(engine::Sprite{"portrait", 1, 1, {0xFF0000FFU}});
    kit.foto = portrait;
    kit.buscandoPersonaje = false;
    Frames(4, 0.1);
    EXPECT_EQ(shirt.sprite, portrait);
    // The portrait is also published in the static, where the celebration panels of a later match
    // find it.
    EXPECT_EQ(profile::ElementosDelUsuario::fotoRival, portrait);
}

TEST_F(KitFixture, EveryKitHasItsOwnMaterialNamedByItsKey) {
    const auto kits = profile::KitWardrobe::Equipaciones();
    const auto& catalog = profile::KitCatalog::Shared().kits();
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(kits.size(), catalog.size());
    std::set<std::vector<std::uint32_t>> pictures;
    for (std::size_t i = 0; i < kits.size(); ++i) {
        EXPECT_EQ(kits[i]->name, catalog[i].key);
        ASSERT_NE(kits[i]->texture, nullptr);
        pictures.insert(kits[i]->texture->Pixels());
    }
    // Kits with identical pixels would fall together in the set and make it smaller than the list.
    EXPECT_EQ(pictures.size(), kits.size());
}

TEST_F(KitFixture, ADanceIsFoundByNameOrElseTheFirstOneStandsIn) {
    auto& bailes = scene->CreateObject("Bailes").AddComponent<profile::Bailes>();
    // front() on an empty vector is undefined, so the test stops here if there are no dances.
    ASSERT_FALSE(bailes.bailes.empty());
    EXPECT_EQ(bailes.GetBailebyName("Fever")->name, "Fever");
    EXPECT_EQ(bailes.GetBailebyName("Moonwalk")->name, bailes.bailes.front().name);
    EXPECT_EQ(bailes.GetBailebyName("")->name, bailes.bailes.front().name);
    bailes.bailes.clear();
    // With no dance left to stand in, the result is null, so a caller must be ready for that.
    EXPECT_EQ(bailes.GetBailebyName("Fever"), nullptr);

    const auto controller = profile::Bailes::Controller();
    // Clips and celebration states are looked up in the controller by name, so a dance added to
    // one list but not to the controller fails here.
    for (const auto& clip : profile::Bailes::DanceClips()) {
        EXPECT_NE(controller->FindState(clip.name), nullptr) << clip.name;
    }
    for (const auto state : profile::Bailes::kCelebrationStates) {
        EXPECT_NE(controller->FindState(std::string(state)), nullptr) << state;
    }
}

// Adds a goal panel with four kits, two dancers and a two-part stick to the empty scene. The panel
// is switched off before any frame runs, so a test can set further preferences, such as the kit
// number, before Show.
class CelebrationTest : public KitFixture {
  protected:
    CelebrationTest() {
        engine::Prefs::SetString("user_name", "Marta");
        engine::Prefs::SetInt("user_division", 4);
        engine::Prefs::SetString("user_baile_name", "Holahop");
        engine::Prefs::SetString("rival_name", "Kovacs");
        engine::Prefs::SetInt("rival_division", 5);
        panelObject = &scene->CreateObject("Panel");
        panel = &panelObject->AddComponent<profile::CelebracionesGol>();
        panel->equipaciones = SomeKits(4);
        panel->nombre = &scene->CreateObject("Nombre").AddComponent<engine::Label>();
        panel->division = &scene->CreateObject("Division").AddComponent<engine::Label>();
        for (int i = 0; i < 2; ++i) {
            engine::MeshRenderer& body = Character("Dancer" + std::to_string(i));
            auto& animator = body.gameObject().AddComponent<engine::Animator>();
            animator.SetController(profile::Bailes::Controller());
            // The two lists run in parallel: the same index means the same character.
            panel->personajes.push_back(&body);
            panel->Animators.push_back(&animator);
        }
        stick = &scene->CreateObject("Stick").AddComponent<engine::Image>();
        stick->color = engine::Color{1.0F, 1.0F, 1.0F, 0.7F};
        panel->Joystick = stick;
        base = &scene->CreateObject("Base").AddComponent<engine::Image>();
        // The alpha differs from the handle's 0.7, so restoring one colour to both parts would be
        // noticed.
        base->color = engine::Color{1.0F, 1.0F, 1.0F, 0.25F};
        panel->baseJoystick = base;
        panelObject->SetActive(false);
    }

    void Show(bool rivals) {
        // The side is set before the panel becomes active, so it is known by the time the panel
        // fills itself.
        panel->esRival = rivals;
        panelObject->SetActive(true);
        engine.Frame(0.1);
    }

    engine::GameObject* panelObject = nullptr;
    profile::CelebracionesGol* panel = nullptr;
    engine::Image* stick = nullptr;
    engine::Image* base = nullptr;
};

TEST_F(CelebrationTest, TheUsersSideDancesItsEquippedDanceInItsKit) {
    engine::Prefs::SetInt("user_avatar", 2);
    Show(false);
    for (std::size_t i = 0; i < 2; ++i) {
        // The stored 2 counts from 1 and so means index 1.
        EXPECT_EQ(panel->personajes[i]->material(), panel->equipaciones[1]);
        EXPECT_EQ(panel->Animators[i]->currentState(), "Holahop");
    }
    EXPECT_EQ(panel->nombre->text, "Marta");
    EXPECT_EQ(panel->division->text, "Div. 4");
    // The stick is hidden while the panel shows, and its handle and base come back each with
    // its own colour, goal after goal.
    for (int goal = 0; goal < 2; ++goal) {
        EXPECT_EQ(stick->color, engine::Color::Clear());
        EXPECT_EQ(base->color, engine::Color::Clear());
        // The colours return on deactivation, without a frame in between. The second round would
        // fail if the panel had saved the cleared colour as the one to restore.
        panelObject->SetActive(false);
        EXPECT_EQ(stick->color, (engine::Color{1.0F, 1.0F, 1.0F, 0.7F}));
        EXPECT_EQ(base->color, (engine::Color{1.0F, 1.0F, 1.0F, 0.25F}));
        Show(false);
    }
}

TEST_F(CelebrationTest, WithoutAValidKitTheUsersPanelIsLeftAsItWas) {
    // With four kits the valid numbers are 1 to 4, so these two lie just outside. Unlike
    // UserKitIndex, which falls back to the first kit, the panel then sets neither material nor
    // name.
    for (const int stored : {0, 5}) {
        engine::Prefs::SetInt("user_avatar", stored);
        Show(false);
        EXPECT_EQ(panel->personajes[0]->material(), nullptr) << stored;
        EXPECT_EQ(panel->nombre->text, "") << stored;
        panelObject->SetActive(false);
    }
}

TEST_F(CelebrationTest, TheRivalsDanceTheSameDrawnDanceAtEveryGoal) {
    ASSERT_EQ(panel->bailesNombres.size(), 26U);
    EXPECT_EQ(panel->bailesNombres.front(), "Aplauso");
    EXPECT_EQ(panel->bailesNombres.back(), "Superhero");
    // rand indexes the 26 names, so it must lie in 0 to 25. It already holds a drawn value before
    // the first Show, and both goals must dance the name it picks.
    ASSERT_GE(panel->rand, 0);
    ASSERT_LT(panel->rand, 26);
    engine::Prefs::SetInt("rival_avatar", 3);
    const std::string dance = panel->bailesNombres[static_cast<std::size_t>(panel->rand)];
    for (int goal = 0; goal < 2; ++goal) {
        Show(true);
        EXPECT_EQ(panel->personajes[1]->material(), panel->equipaciones[3]);
        EXPECT_EQ(panel->Animators[1]->currentState(), dance);
        EXPECT_EQ(panel->nombre->text, "Kovacs");
        EXPECT_EQ(panel->division->text, "Div. 5");
        panelObject->SetActive(false);
    }
    // The rival's valid numbers are 0 to 3 here. With 4 the panel keeps the kit of the goals
    // before, index 3.
    engine::Prefs::SetInt("rival_avatar", 4);
    Show(true);
    EXPECT_EQ(panel->personajes[1]->material(), panel->equipaciones[3]);
}

TEST_F(CelebrationTest, ADanceTheCharactersCannotPlayFallsBackToTheFirstDance) {
    scene->CreateObject("Bailes").AddComponent<profile::Bailes>();
    // A valid kit number is needed, since the panel is otherwise left as it was.
    engine::Prefs::SetInt("user_avatar", 1);
    engine::Prefs::SetString("user_baile_name", "");
    Show(false);
    EXPECT_EQ(panel->Animators[0]->currentState(), profile::Bailes::DanceClips().front().name);
}

// Runs against the panels that the match scene itself builds, so it covers their wiring as well as
// the component.
class MatchCelebrationTest : public GameScene {
  protected:
    void SetUp() override { Load(); }

    // Shows a celebration panel of the match as a goal does, and what its shirt picture is.
    std::shared_ptr<const engine::Sprite> ShirtOn(profile::CelebracionesGol* panel, bool rivals) {
        panel->esRival = rivals;
        manager->goalPanel->SetActive(true);
        panel->gameObject().SetActive(true);
        Frames(1);
        // The sprite is taken while the panel is still showing; a panel without a shirt image
        // gives null.
        const std::shared_ptr<const engine::Sprite> shown =
            panel->camiseta != nullptr ? panel->camiseta->sprite : nullptr;
        // Both objects go off again, so the next call is a new activation that reads the side and
        // preferences afresh.
        panel->gameObject().SetActive(false);
        manager->goalPanel->SetActive(false);
        return shown;
    }
};

TEST_F(MatchCelebrationTest, EveryPanelShowsTheScoringSidesShirtOrTheRivalsPortrait) {
    const auto shirts = profile::KitWardrobe::Camisetas();
    // Index 2 is used below, for the stored user number 3.
    ASSERT_GE(shirts.size(), 3U);
    engine::Prefs::SetInt("user_avatar", 3);
    engine::Prefs::SetInt("rival_avatar", 1);
    for (profile::CelebracionesGol* panel :
         {manager->halfGoal, manager->FullGoal, manager->halfRival}) {
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->camiseta, nullptr);
        ASSERT_EQ(panel->camisetas.size(), panel->equipaciones.size());
        // The user's kit number counts from 1, the rival's from 0.
        EXPECT_EQ(ShirtOn(panel, false), panel->camisetas[2]);
        EXPECT_EQ(ShirtOn(panel, true), panel->camisetas[1]);
        // ShirtOn can return null, and two nulls would compare equal, so the expected shirt must
        // be a real one.
        EXPECT_NE(panel->camisetas[1], nullptr);
    }
    // A portrait found by the rival search stands in for the rival's shirt.
    auto portrait = std::make_shared<const engine::Sprite>(
        "portrait", 2, 2, engine::Sprite::PixelData(4, 0xFF336699U));
    profile::ElementosDelUsuario::fotoRival = portrait;
    EXPECT_EQ(ShirtOn(manager->halfRival, true), portrait);
    // The portrait applies to the rival's side only; the user's stored 3 still shows shirt index
    // 2.
    EXPECT_EQ(ShirtOn(manager->halfGoal, false), manager->halfGoal->camisetas[2]);
}

}  // namespace
