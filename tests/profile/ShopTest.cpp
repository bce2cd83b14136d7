/*
 * Checks the shop, its catalogue, the congratulation pop-up and the upgrades screen against the
 * values they store in Prefs. The fixtures build small scenes by hand and wire the components'
 * fields themselves; a frame then lets the components read the stored profile, so a test writes
 * its Prefs first. Purchases, locks and videos meet in one stored number per item: 0 for not
 * owned, -1 for a kit unlocked by a video, and above 0 for owned or, with skills, the uses left.
 * Tests of plain rules and data files run without a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ProfileFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "platform/FakeVideos.hpp"
#include "platform/RewardedVideoSdk.hpp"
#include "platform/TestFolders.hpp"
#include "profile/AvatarItem.hpp"
#include "profile/DataFileError.hpp"
#include "profile/DineroUI.hpp"
#include "profile/ElementosTienda.hpp"
#include "profile/FelicitacionCompra.hpp"
#include "profile/MejorasManager.hpp"
#include "profile/ShopCatalog.hpp"
#include "shell/AdsZun.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

using engine::Prefs;
using profile::AvatarItem;
using profile::TipoObjeto;
using Result = AvatarItem::VideoResult;

using test_support::FakeVideos;

// A scene with the adverts, English texts and a shop of items built like the real one's.
class ShopTest : public ProfileFixture {
  protected:
    // Runs after ProfileFixture has reset the profile's state. The fake videos go in and AdsZun's
    // process state is cleared before the component is added, so a test starts without a receiver
    // or video from an earlier one.
    ShopTest() {
        platform::RewardedVideoSdk::Install(videos);
        shell::AdsZun::ResetProcessState();
        engine.scenes().persistentScene().CreateObject("Services").AddComponent<shell::AdsZun>();
        engine.scenes().RegisterScene("Shop", [](engine::Scene&) {});
        engine.scenes().LoadScene("Shop");
        // The frame runs between asking for the scene and reading it. Every object the fixtures
        // create for the shop afterwards goes into the scene read here.
        engine.Frame(0.0);
        scene = engine.scenes().activeScene();
        // The language is stored before the texts are loaded, because the tests compare English
        // words such as "Div. 15" and "Speed".
        Prefs::SetString("Language", "English");
        shell::I18NDictionary::InitXML();
        tienda = &scene->CreateObject("Tienda").AddComponent<profile::ElementosTienda>();
        tienda->NoCashPopUp = &Object("NoCashPopUp", false);
        felicitacion =
            &scene->CreateObject("FelicitacionCompra").AddComponent<profile::FelicitacionCompra>();
        felicitacion->popUp = &Object("popUp", false);
        felicitacion->confeti = &Object("confeti", false);
        felicitacion->icono = &scene->CreateObject("icono").AddComponent<engine::Image>();
        felicitacion->hasObtenido = &Label("hasObtenido");
        // The "$$$" marks where the number of uses goes; InitSkill(10, 305) turns it into "You got
        // 10 uses!".
        felicitacion->hasObtenido->text = "You got $$$ uses!";
    }
    ~ShopTest() override {
        // The dictionary and the video service are process-wide, so both are emptied for the next
        // test.
        shell::I18NDictionary::Clear();
        platform::RewardedVideoSdk::Install(nullptr);
    }

    // The scene owns the object; the reference holds until the object is destroyed or the scene
    // goes. Pop-ups and frames are made inactive, so that a later check for active proves that the
    // code under test opened them.
    engine::GameObject& Object(const std::string& name, bool active = true) {
        engine::GameObject& object = scene->CreateObject(name);
        object.SetActive(active);
        return object;
    }
    engine::Label& Label(const std::string& name) {
        return scene->CreateObject(name).AddComponent<engine::Label>();
    }

    // Builds one shop item with all its widgets, lists it in the shop and runs a frame, after
    // which it shows its lock, frame and price state. Division, ownership and equipped item must
    // therefore be in Prefs before the call, or the item starts from the empty profile.
    AvatarItem& Item(TipoObjeto tipo, const std::string& key, int id, int price) {
        auto& item = scene->CreateObject(key).AddComponent<AvatarItem>();
        item.tipoObjeto = tipo;
        item.nombreItem = key;
        item.IDItem = id;
        item.precio = price;
        item.botonComprar = &scene->CreateObject(key + "/Comprar").AddComponent<engine::Button>();
        item.marcoSeleccionado = &Object(key + "/marco", false);
        item.textoComprado = &Object(key + "/comprado", false);
        item.precioText = &Label(key + "/precio");
        item.usosSkill = &Label(key + "/usos");
        item.divBlock = &Label(key + "/div");
        item.grupoBlock = &Object(key + "/block", false);
        item.grupoNormal = &Object(key + "/normal");
        item.botonCompra = &Object(key + "/compra");
        item.publi = &Object(key + "/publi", false);
        item.tienda = tienda;
        item.felicitacion = felicitacion;
        (tipo == TipoObjeto::skill   ? tienda->skills
         : tipo == TipoObjeto::baile ? tienda->bailes
                                     : tienda->camisetas)
            .push_back(&item);
        engine.Frame(0.0);
        return item;
    }

    std::shared_ptr<FakeVideos> videos = std::make_shared<FakeVideos>();
    engine::Scene* scene = nullptr;
    profile::ElementosTienda* tienda = nullptr;
    profile::FelicitacionCompra* felicitacion = nullptr;
};

// Bloqueo takes all it needs as arguments, so the rule is tested without a scene. A shirt at 150
// needs division 15: best division 14 gives the label "Div. 15", 15 gives none. The division
// depends on the kind as well: at a price of 250 a shirt asks for 20 and a dance for 16.
TEST(ShopLocks, FollowTheBestDivisionByKindAndPrice) {
    const struct {
        TipoObjeto tipo;
        int price;
        // The number stored for the item. Both -1, unlocked by a video, and 1, owned, lift the
        // lock even at best division 1.
        int stored;
        int divisionMax;
        // The text shown on the lock; nullopt means that the item is open.
        std::optional<std::string> label;
    } cases[] = {
        {TipoObjeto::camiseta, 150, 0, 14, "Div. 15"},
        {TipoObjeto::camiseta, 150, 0, 15, std::nullopt},
        {TipoObjeto::camiseta, 50, 0, 4, "Div. 5"},
        {TipoObjeto::camiseta, 100, 0, 9, "Div. 10"},
        {TipoObjeto::camiseta, 250, 0, 19, "Div. 20"},
        {TipoObjeto::camiseta, 250, 0, 20, std::nullopt},
        {TipoObjeto::camiseta, 350, 0, 20, "Div. 20"},
        {TipoObjeto::baile, 350, 0, 20, "Div. 20"},
        {TipoObjeto::baile, 350, 0, 21, std::nullopt},
        {TipoObjeto::dinero, 350, 0, 3, "Div. 20"},
        {TipoObjeto::dinero, 50, 0, 1, std::nullopt},
        {TipoObjeto::baile, 50, 0, 1, "Div. 2"},
        {TipoObjeto::baile, 200, 0, 11, "Div. 12"},
        {TipoObjeto::baile, 250, 0, 15, "Div. 16"},
        {TipoObjeto::baile, 120, 0, 1, std::nullopt},
        {TipoObjeto::skill, 20, 0, 1, "Div. 2"},
        {TipoObjeto::skill, 60, 0, 15, "Div. 16"},
        {TipoObjeto::skill, 100, 0, 19, "Div. 20"},
        {TipoObjeto::skill, 0, 0, 1, std::nullopt},
        // Unlocked by a video, or owned: never locked, whatever the division.
        {TipoObjeto::camiseta, 100, -1, 1, std::nullopt},
        {TipoObjeto::camiseta, 100, 1, 1, std::nullopt},
        {TipoObjeto::skill, 100, 1, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AvatarItem::Bloqueo(c.tipo, c.price, c.stored, c.divisionMax), c.label)
            << static_cast<int>(c.tipo) << " at " << c.price << ", stored " << c.stored
            << ", best division " << c.divisionMax;
    }
}

TEST(ShopCatalogs, HoldEveryItemOnceWithItsKeyAndPicture) {
    const auto& shop = profile::ShopCatalog::Shared();
    // An ASSERT, since the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(shop.skills().size(), 8U);
    EXPECT_EQ(shop.skills()[4].key, "MaximaVelocidad");
    // Skill ids follow the position in the list, starting at 301, so index 4 holds 305. The stored
    // player_selected and the congratulation picture use the same numbers.
    EXPECT_EQ(shop.skills()[4].id, 305);
    for (const auto& skill : shop.skills()) {
        EXPECT_FALSE(skill.picture.glyph.empty()) << skill.key;
    }
    ASSERT_FALSE(shop.cash().empty());
    EXPECT_EQ(profile::ShopCatalog::Camisetas().size(), 21U);
    EXPECT_EQ(profile::ShopCatalog::Bailes().size(), 18U);
    EXPECT_NE(profile::ShopCatalog::Camisetas()[5].picture.sprite, nullptr) << "a drawn shirt";
}

// Each text breaks one rule: a doubled comma on the second line, an id of 302 where the first
// skill must be 301, a colour that is not in the #FFFFFF form, and a well-formed list that lacks
// the other skills. The message must name the file and the spot, so that whoever edits the data
// can find it.
TEST(ShopCatalogs, ABrokenFileNamesItselfAndWhatIsWrong) {
    const test_support::TempFolder folder;
    const auto file = folder.path() / "shop.json";
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\"skills\": [\n{\"id\": 301,,}]}", ":2:"},
        {R"({"skills": [{"id": 302, "key": "Empujar", "price": 0,
             "picture": {"glyph": "x", "colour": "#FFFFFF"}}], "cash": []})",
         "skills[0].id"},
        {R"({"skills": [{"id": 301, "key": "Empujar", "price": 0,
             "picture": {"glyph": "x", "colour": "white"}}], "cash": []})",
         "skills[0].picture.colour"},
        {R"({"skills": [{"id": 301, "key": "Empujar", "price": 0,
             "picture": {"glyph": "x", "colour": "#FFFFFF"}}], "cash": []})",
         "every skill once"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the catalogue opens the file. Opening it again empties it, which lets all cases share
        // one path.
        std::ofstream(file) << c.text;
        try {
            profile::ShopCatalog catalog(file);
            // Reached only if the constructor did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const profile::DataFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.filename().string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

// Uses add up, 3 + 10 = 13, and the price is paid once, 45 - 40 = 5. The three uses already stored
// also keep the skill unlocked, so no division has to be set.
TEST_F(ShopTest, BuyingASkillAddsTenUsesEquipsItAndCelebrates) {
    Prefs::SetInt("cash", 45);
    Prefs::SetInt("Muro", 3);
    AvatarItem& muro = Item(TipoObjeto::skill, "Muro", 304, 40);
    muro.Comprar();
    EXPECT_EQ(Prefs::GetInt("Muro"), 13);
    EXPECT_EQ(Prefs::GetInt("player_selected"), 304);
    EXPECT_EQ(Prefs::GetInt("cash"), 5);
    EXPECT_EQ(muro.usosSkill->text, "13");
    EXPECT_TRUE(muro.marcoSeleccionado->activeSelf());
    EXPECT_TRUE(felicitacion->popUp->activeSelf());
    EXPECT_TRUE(felicitacion->confeti->activeSelf());
    EXPECT_EQ(felicitacion->hasObtenido->text, "You got 10 uses!");
    // Closed before the second attempt, so that the last check can tell that a refused purchase
    // does not celebrate.
    felicitacion->Cerrar();
    EXPECT_FALSE(felicitacion->popUp->activeSelf());
    EXPECT_FALSE(felicitacion->confeti->activeSelf());

    // Short of cash: the error pop-up, and nothing changes.
    muro.Comprar();
    EXPECT_TRUE(tienda->NoCashPopUp->activeSelf());
    EXPECT_EQ(Prefs::GetInt("Muro"), 13);
    EXPECT_EQ(Prefs::GetInt("cash"), 5);
    EXPECT_FALSE(felicitacion->popUp->activeSelf());
}

TEST_F(ShopTest, EveryAcquisitionShowsItsOwnAmountAndTheSkillsPicture) {
    // Gives the eight skills the red values 1 to 8, so the colour of the icon tells which entry
    // was picked: id 305 takes the fifth, red 5, and id 301 the first, red 1.
    for (std::uint8_t k = 1; k <= 8; ++k) {
        felicitacion->skills.push_back({engine::Color::FromRgba8(k, 0, 0), "", nullptr});
    }
    felicitacion->iconoSkill = {engine::Color::FromRgba8(0, 0, 99), "", nullptr};
    felicitacion->InitSkill(10, 305);
    EXPECT_EQ(felicitacion->hasObtenido->text, "You got 10 uses!");
    EXPECT_EQ(felicitacion->icono->color, engine::Color::FromRgba8(5, 0, 0));
    // A second call must fill in the original text again. Working on the text already shown would
    // find no "$$$" and leave the 10 standing.
    felicitacion->InitSkill(1, 301);
    EXPECT_EQ(felicitacion->hasObtenido->text, "You got 1 uses!");
    EXPECT_EQ(felicitacion->icono->color, engine::Color::FromRgba8(1, 0, 0));
    // A value outside the eight skills shows the plain skill picture.
    felicitacion->InitSkill(2, 300);
    EXPECT_EQ(felicitacion->icono->color, engine::Color::FromRgba8(0, 0, 99));
}

// Follows one kit through its stored values: 0 while locked, -1 once a video has unlocked it, 1
// when bought. Both limits are missed by one, division 14 for 15 and cash 149 for 150, so the
// comparisons are tested at their edge.
TEST_F(ShopTest, ALockedKitUnlockedByAVideoStaysToBeBought) {
    Prefs::SetInt("user_division_max", 14);
    Prefs::SetInt("cash", 149);
    AvatarItem& kit = Item(TipoObjeto::camiseta, "Belgica", 4, 150);
    EXPECT_TRUE(kit.grupoBlock->activeSelf());
    EXPECT_FALSE(kit.grupoNormal->activeSelf());
    EXPECT_EQ(kit.divBlock->text, "Div. 15");

    kit.UnLockByVideo();
    videos->Close(Result::Skipped);
    EXPECT_TRUE(kit.grupoBlock->activeSelf()) << "a skipped video unlocks nothing";
    kit.UnLockByVideo();
    videos->Close(Result::Finished);
    EXPECT_EQ(videos->placements.back(), "");
    EXPECT_EQ(Prefs::GetInt("Belgica"), -1);
    EXPECT_FALSE(kit.grupoBlock->activeSelf());
    EXPECT_TRUE(kit.botonCompra->activeSelf());
    // Sets the item up again from Prefs. The lock must stay off because of the stored -1, although
    // the best division is still 14.
    kit.Configurar();
    EXPECT_FALSE(kit.grupoBlock->activeSelf()) << "unlocked for good";

    // A refused purchase must leave the -1 alone; overwriting it would lock the kit again.
    kit.Comprar();
    EXPECT_TRUE(tienda->NoCashPopUp->activeSelf());
    EXPECT_EQ(Prefs::GetInt("Belgica"), -1);
    Prefs::SetInt("cash", 150);
    kit.Comprar();
    EXPECT_EQ(Prefs::GetInt("Belgica"), 1);
    EXPECT_EQ(Prefs::GetInt("user_avatar"), 4);
    EXPECT_EQ(Prefs::GetInt("cash"), 0);
    EXPECT_FALSE(kit.botonComprar->gameObject().activeSelf());
    EXPECT_TRUE(kit.textoComprado->activeSelf());
    EXPECT_TRUE(kit.marcoSeleccionado->activeSelf());
}

TEST_F(ShopTest, EquippingMovesTheFrameAndTellsTheShopWhatWasChosen) {
    Prefs::SetInt("China", 1);
    Prefs::SetInt("Brasil", 1);
    // The equipped shirt is stored by its id, 6 for China, so China must carry the frame as soon
    // as the items are built.
    Prefs::SetInt("user_avatar", 6);
    AvatarItem& china = Item(TipoObjeto::camiseta, "China", 6, 50);
    AvatarItem& brasil = Item(TipoObjeto::camiseta, "Brasil", 5, 250);
    AvatarItem& alemania = Item(TipoObjeto::camiseta, "Alemania", 3, 300);
    std::vector<int> chosen;
    for (AvatarItem* item : {&china, &brasil, &alemania}) {
        // The callback keeps a reference to `chosen`, which therefore has to outlive the presses
        // below. It records ids in order, and Alemania's 3 must appear although that shirt is not
        // owned.
        item->alElegir = [&chosen](const AvatarItem& which) { chosen.push_back(which.IDItem); };
    }
    EXPECT_TRUE(china.marcoSeleccionado->activeSelf());
    EXPECT_FALSE(brasil.marcoSeleccionado->activeSelf());
    brasil.Equipar();
    EXPECT_EQ(Prefs::GetInt("user_avatar"), 5);
    EXPECT_FALSE(china.marcoSeleccionado->activeSelf());
    EXPECT_TRUE(brasil.marcoSeleccionado->activeSelf());
    // One not owned is shown on the character, and nothing else happens.
    alemania.Equipar();
    EXPECT_EQ(Prefs::GetInt("user_avatar"), 5);
    EXPECT_TRUE(brasil.marcoSeleccionado->activeSelf());
    EXPECT_EQ(chosen, (std::vector<int>{5, 3}));
    // Buying one owned already is refused.
    Prefs::SetInt("cash", 500);
    // 500 would cover the price of 50, so the refusal comes from ownership alone. It uses the same
    // pop-up as a lack of cash, and nothing is charged.
    china.Comprar();
    EXPECT_TRUE(tienda->NoCashPopUp->activeSelf());
    EXPECT_EQ(Prefs::GetInt("cash"), 500);
}

TEST_F(ShopTest, ALockedItemIsNotSoldEvenWhenItsButtonsArePressed) {
    Prefs::SetInt("user_division_max", 3);
    // Enough cash for both items, so the lock is the one thing that can stop the sale. Unlike a
    // purchase refused for lack of cash, a locked one must not open the pop-up either.
    Prefs::SetInt("cash", 500);
    AvatarItem& wall = Item(TipoObjeto::skill, "Muro", 304, 40);
    AvatarItem& kit = Item(TipoObjeto::camiseta, "Belgica", 4, 150);
    EXPECT_TRUE(wall.grupoBlock->activeSelf());
    wall.Equipar();
    wall.Comprar();
    kit.Comprar();
    EXPECT_EQ(Prefs::GetInt("Muro"), 0);
    EXPECT_EQ(Prefs::GetInt("Belgica"), 0);
    EXPECT_EQ(Prefs::GetInt("cash"), 500);
    EXPECT_FALSE(tienda->NoCashPopUp->activeSelf());
}

// With a price of 0 and no uses left, Equipar asks for a video instead of equipping. A finished
// video adds one use and no more; the next Equipar finds that use and stores 301 as the selected
// skill.
TEST_F(ShopTest, AFreeSkillComesOneUseAVideoAndIsThenEquipped) {
    AvatarItem& push = Item(TipoObjeto::skill, "Empujar", 301, 0);
    EXPECT_TRUE(push.publi->activeSelf());
    EXPECT_FALSE(push.botonCompra->activeSelf()) << "a free item is not bought";
    push.Equipar();
    EXPECT_EQ(videos->placements.back(), AvatarItem::kPlacementSkill);
    videos->Close(Result::Failed);
    EXPECT_EQ(Prefs::GetInt("Empujar"), 0);
    push.Equipar();
    videos->Close(Result::Finished);
    EXPECT_EQ(Prefs::GetInt("Empujar"), 1);
    EXPECT_EQ(Prefs::GetInt("player_selected"), 0) << "the video equips nothing";
    EXPECT_TRUE(push.publi->activeSelf()) << "more uses come by more videos";
    EXPECT_FALSE(push.botonCompra->activeSelf());
    push.Equipar();
    EXPECT_EQ(Prefs::GetInt("player_selected"), 301);
    EXPECT_TRUE(push.marcoSeleccionado->activeSelf());
}

// A free dance differs from a free skill: one finished video makes it owned for good, so the video
// offer disappears and the owned mark shows.
TEST_F(ShopTest, AFreeDanceByVideoAndTheCashVideo) {
    AvatarItem& hype = Item(TipoObjeto::baile, "Hype", 113, 0);
    EXPECT_TRUE(hype.publi->activeSelf());
    hype.VerVideoPorItem("rv_hype");
    videos->Close(Result::Finished);
    EXPECT_EQ(Prefs::GetInt("Hype"), 1);
    EXPECT_TRUE(hype.textoComprado->activeSelf());
    EXPECT_FALSE(hype.publi->activeSelf());

    auto& cash = scene->CreateObject("cashText").AddComponent<engine::Label>();
    // Made inactive so that the component has its text label before it is switched on; switching
    // it on must then show the balance, "0".
    engine::GameObject& label = Object("DineroUI", false);
    label.AddComponent<profile::DineroUI>().dineroText = &cash;
    label.SetActive(true);
    EXPECT_EQ(cash.text, "0");
    hype.VerVideoPorCash();
    EXPECT_EQ(videos->placements.back(), AvatarItem::kPlacementCash);
    videos->Close(Result::Finished);
    // The cash video pays 1. The test runs no frame between the reward and the check, so the label
    // has to follow the change of balance at once.
    EXPECT_EQ(Prefs::GetInt("cash"), 1);
    EXPECT_EQ(cash.text, "1") << "the cash label follows the balance";
}

TEST_F(ShopTest, AVideoClosingAfterItsShopHasGonePaysNothing) {
    AvatarItem& hype = Item(TipoObjeto::baile, "Hype", 113, 0);
    hype.VerVideoPorItem("");
    // The frame after Destroy carries out the removal, so `hype` must not be used from here on and
    // the result is read from Prefs. The video that closes afterwards must neither pay nor reach
    // the destroyed item.
    engine::GameObject::Destroy(hype.gameObject());
    engine.Frame(0.0);
    videos->Close(Result::Finished);
    EXPECT_EQ(Prefs::GetInt("Hype"), 0);
}

// The upgrades screen with its labels, bars and pop-ups.
class UpgradesTest : public ShopTest {
  protected:
    // ShopTest's constructor has already made the scene and the adverts. The widgets are wired
    // before any frame has run, and no frame is run here: each test first stores its division and
    // levels, then lets the first frame read them.
    UpgradesTest() {
        auto& object = scene->CreateObject("Mejoras");
        mejoras = &object.AddComponent<profile::MejorasManager>();
        mejoras->nivelVelocidad = &Label("nivelVelocidad");
        mejoras->barraVelocidad = &scene->CreateObject("barra").AddComponent<engine::Image>();
        mejoras->nivelDisparo = &Label("nivelDisparo");
        mejoras->PopNoPuedesSubir = &Object("PopNoPuedesSubir", false);
        mejoras->quieresComprar = &Object("quieresComprar", false);
        mejoras->noDinero = &Object("noDinero", false);
        mejoras->titulo = &Label("titulo");
        mejoras->descripcion = &Label("descripcion");
        mejoras->precio = &Label("precio");
        mejoras->free = &Object("free");
        mejoras->money = &Object("money");
    }

    profile::MejorasManager* mejoras = nullptr;
};

// Up to level 4 a step costs no cash, and levels 5 to 9 cost 20, 25, 30, 40 and 50. The values at
// 10, 12 and 0 fit 10 * (level - 5), for example 10 * (12 - 5) = 70, so levels 9 and 10 cost the
// same and level 0 gives a negative number.
TEST(UpgradePrices, RiseWithTheLevel) {
    const std::pair<int, int> cases[] = {{1, 0},  {4, 0},  {5, 20},  {6, 25},  {7, 30},
                                         {8, 40}, {9, 50}, {10, 50}, {12, 70}, {0, -50}};
    for (const auto& [level, price] : cases) {
        EXPECT_EQ(profile::MejorasManager::PrecioDeNivel(level), price) << level;
    }
}

// On the first frame attributes without a stored level get 1, while the 3 stored for nivelDisparo
// is kept. Nivel1Habilidades is then set to 1.
TEST_F(UpgradesTest, OldProfilesStartAtLevelOneOnce) {
    Prefs::SetInt("nivelDisparo", 3);
    engine.Frame(0.0);
    EXPECT_EQ(Prefs::GetInt("nivelVelocidad"), 1);
    EXPECT_EQ(Prefs::GetInt("nivelFuerza"), 1);
    EXPECT_EQ(Prefs::GetInt("nivelDisparo"), 3);
    EXPECT_EQ(Prefs::GetInt("Nivel1Habilidades"), 1);
    EXPECT_EQ(mejoras->nivelVelocidad->text, "1");
    EXPECT_EQ(mejoras->nivelDisparo->text, "3");
}

// A level has four steps, so 3 of them fill the bar to 0.75 and the fourth raises the level from 2
// to 3 and empties it. Level 2 costs nothing, so the step is paid with a video. At level 3 the
// attribute has reached division 3, and the next try must open the refusal instead of the offer.
TEST_F(UpgradesTest, AVideoStepUpToTheDivisionAndNoFurther) {
    Prefs::SetInt("user_division", 3);
    Prefs::SetInt("nivelVelocidad", 2);
    Prefs::SetInt("subNivelVelocidad", 3);
    engine.Frame(0.0);
    EXPECT_FLOAT_EQ(mejoras->barraVelocidad->fillAmount, 0.75F);
    mejoras->SubirVelocidad();
    EXPECT_TRUE(mejoras->quieresComprar->activeSelf());
    EXPECT_EQ(mejoras->titulo->text, "Speed");
    EXPECT_TRUE(mejoras->free->activeSelf());
    EXPECT_FALSE(mejoras->money->activeSelf());
    mejoras->Comprar();
    EXPECT_EQ(videos->placements.back(), "rv_mejoradepersonaje");
    videos->Close(Result::Finished);
    EXPECT_EQ(Prefs::GetInt("nivelVelocidad"), 3);
    EXPECT_EQ(Prefs::GetInt("subNivelVelocidad"), 0);
    EXPECT_EQ(mejoras->nivelVelocidad->text, "3");
    EXPECT_FLOAT_EQ(mejoras->barraVelocidad->fillAmount, 0.0F);
    EXPECT_FALSE(mejoras->quieresComprar->activeSelf()) << "each step is chosen again";
    mejoras->SubirVelocidad();
    EXPECT_TRUE(mejoras->PopNoPuedesSubir->activeSelf());
    EXPECT_FALSE(mejoras->quieresComprar->activeSelf());
}

TEST_F(UpgradesTest, ACashStepIsRefusedWhenShortAndPaidOtherwise) {
    Prefs::SetInt("user_division", 9);
    Prefs::SetInt("nivelDisparo", 5);
    // One short of the 20 that a step costs at level 5; division 9 leaves room to rise, so cash is
    // the only obstacle.
    Prefs::SetInt("cash", 19);
    engine.Frame(0.0);
    mejoras->SubirDisparo();
    EXPECT_TRUE(mejoras->money->activeSelf());
    EXPECT_EQ(mejoras->precio->text, "20");
    mejoras->Comprar();
    EXPECT_TRUE(mejoras->noDinero->activeSelf());
    EXPECT_EQ(Prefs::GetInt("subNivelDisparo"), 0);
    EXPECT_EQ(Prefs::GetInt("cash"), 19);
    Prefs::SetInt("cash", 45);
    // Buys without choosing the attribute again, so the refusal must have kept the choice. 45 - 20
    // leaves 25, and one step is added.
    mejoras->Comprar();
    EXPECT_EQ(Prefs::GetInt("subNivelDisparo"), 1);
    EXPECT_EQ(Prefs::GetInt("cash"), 25);
    EXPECT_FALSE(mejoras->quieresComprar->activeSelf());
}

TEST_F(UpgradesTest, DivisionOneRefusesEveryAttribute) {
    Prefs::SetInt("user_division", 1);
    engine.Frame(0.0);
    // A lambda cannot capture a member by its name, so a local reference stands in for the
    // pointer's target. std::function gives the four different lambda types one type for the
    // array.
    profile::MejorasManager& screen = *mejoras;
    const std::function<void()> choices[] = {
        [&screen] { screen.SubirVelocidad(); }, [&screen] { screen.SubirDisparo(); },
        [&screen] { screen.SubirInteligencia(); }, [&screen] { screen.SubirFuerza(); }};
    for (const auto& choose : choices) {
        // Hidden again before each choice; otherwise the pop-up opened by the attribute before
        // would let the next check pass.
        screen.PopNoPuedesSubir->SetActive(false);
        choose();
        EXPECT_TRUE(screen.PopNoPuedesSubir->activeSelf());
        EXPECT_FALSE(screen.quieresComprar->activeSelf());
    }
}

}  // namespace
