/*
 * Exercises the player's belongings: cash, kits and dances, skill uses, upgrades, reward counters
 * and slot machine spins. The functions are static and keep their values in the preferences, so
 * tests plant a stored value, call a function and read the result through a getter or the raw key.
 * Later tests subscribe to the profile events to see which changes are announced, and the last one
 * resets the state that lives only in the process.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ProfileFixture.hpp"
#include "engine/Prefs.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ProfileEvents.hpp"

namespace {

using engine::Prefs;
using profile::ElementosDelUsuario;
using profile::ProfileEvents;

using ElementosDelUsuarioTest = ProfileFixture;

// Nothing has been stored yet, so this fixes what each getter gives for a missing key: zero, and a
// match that does not count as finished.
TEST_F(ElementosDelUsuarioTest, AnEmptyProfileOwnsNothing) {
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 0);
    EXPECT_EQ(ElementosDelUsuario::TengoElemento("Argentina"), 0);
    EXPECT_EQ(ElementosDelUsuario::GetUsosSkill("Empujar"), 0);
    EXPECT_EQ(ElementosDelUsuario::GetNivelVelocidad(), 0);
    EXPECT_EQ(ElementosDelUsuario::GetSubNivelFuerza(), 0);
    EXPECT_EQ(ElementosDelUsuario::GetDobleExperiencia(), 0);
    EXPECT_EQ(ElementosDelUsuario::GetDobleCash(), 0);
    EXPECT_EQ(ElementosDelUsuario::GetTiradasTragaperras(), 0);
    EXPECT_FALSE(ElementosDelUsuario::CompruebaSiPartidoTerminado());
}

TEST_F(ElementosDelUsuarioTest, DeductionsNeverLeaveCashBelowZero) {
    struct Case {
        std::int32_t balance;
        std::int32_t deduction;
        std::int32_t left;
    };
    // Balances below the deduction end at 0 instead of going negative, as with 3 - 5. An exact
    // match also gives 0, and 6 - 5 leaves 1.
    for (const Case c : {Case{3, 5, 0}, Case{5, 5, 0}, Case{6, 5, 1}, Case{0, 1, 0},
                         Case{0, std::numeric_limits<std::int32_t>::max(), 0}}) {
        Prefs::SetInt("cash", c.balance);
        ElementosDelUsuario::RestaCash(c.deduction);
        EXPECT_EQ(ElementosDelUsuario::GetCash(), c.left) << c.balance << " - " << c.deduction;
    }
}

TEST_F(ElementosDelUsuarioTest, CreditsAddWithoutWrappingRound) {
    ElementosDelUsuario::SumaCash(7);
    ElementosDelUsuario::SumaCash(3);
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 10);
    // 10 plus the largest 32-bit value does not fit, so the balance must stop at that maximum.
    ElementosDelUsuario::SumaCash(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ElementosDelUsuario::GetCash(), std::numeric_limits<std::int32_t>::max());
}

// The stored value carries the ownership: 0 for not owned, -1 for unlocked but not bought, 1 for
// owned.
TEST_F(ElementosDelUsuarioTest, BuyingAKitOrDance) {
    Prefs::SetInt("cash", 100);
    EXPECT_TRUE(ElementosDelUsuario::CompraElemento("Brasil", 60));
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 40);
    EXPECT_EQ(ElementosDelUsuario::TengoElemento("Brasil"), 1);

    // Owned already: refused even when free, and nothing is charged.
    EXPECT_FALSE(ElementosDelUsuario::CompraElemento("Brasil", 0));
    EXPECT_FALSE(ElementosDelUsuario::CompraElemento("Brasil", 10));
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 40);

    // Not enough cash.
    EXPECT_FALSE(ElementosDelUsuario::CompraElemento("Kiss", 41));
    EXPECT_EQ(ElementosDelUsuario::TengoElemento("Kiss"), 0);
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 40);

    // Unlocked by a video, then bought at its price.
    ElementosDelUsuario::UnlockElemento("Kiss");
    EXPECT_EQ(ElementosDelUsuario::TengoElemento("Kiss"), -1);
    // A price equal to the balance is accepted, and the purchase turns the -1 into 1.
    EXPECT_TRUE(ElementosDelUsuario::CompraElemento("Kiss", 40));
    EXPECT_EQ(Prefs::GetInt("Kiss"), 1);
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 0);
}

// A skill's key holds its remaining uses when positive, and -1 when it is known but used up.
// Taking the last use therefore writes -1 and not 0, which would look like a skill the player
// never had.
TEST_F(ElementosDelUsuarioTest, SkillUsesKeepTheirEncoding) {
    Prefs::SetInt("Empujar", 1);
    ElementosDelUsuario::RestaSkill("Empujar");
    EXPECT_EQ(Prefs::GetInt("Empujar"), -1);
    EXPECT_EQ(ElementosDelUsuario::GetUsosSkill("Empujar"), 0);
    EXPECT_EQ(ElementosDelUsuario::TengoElemento("Empujar"), -1);

    Prefs::SetInt("Muro", 3);
    ElementosDelUsuario::RestaSkill("Muro");
    EXPECT_EQ(ElementosDelUsuario::GetUsosSkill("Muro"), 2);
    // Ownership is reported as plain 1, although the stored value is 2.
    EXPECT_EQ(ElementosDelUsuario::TengoElemento("Muro"), 1);

    struct Case {
        std::int32_t stored;
        bool pack;  // a pack of 10 bought for free, or one use from a video
        std::int32_t uses;
    };
    // The -1 mark must count as no uses before anything is added: a pack on top of it gives 10,
    // not 9. With uses left the pack adds up, 3 + 10 = 13.
    for (const Case c : {Case{-1, false, 1}, Case{4, false, 5}, Case{0, false, 1},
                         Case{-1, true, 10}, Case{3, true, 13}, Case{0, true, 10}}) {
        Prefs::SetInt("Teletransporte", c.stored);
        const bool bought = c.pack ? ElementosDelUsuario::CompraSkill("Teletransporte", 0, 10)
                                   : ElementosDelUsuario::PubliSkill("Teletransporte", 0);
        EXPECT_TRUE(bought);
        EXPECT_EQ(ElementosDelUsuario::GetUsosSkill("Teletransporte"), c.uses)
            << "stored " << c.stored << (c.pack ? " + pack" : " + video");
    }
}

TEST_F(ElementosDelUsuarioTest, SkillPurchasesChargeAndRefuseWhenShort) {
    Prefs::SetInt("cash", 9);
    Prefs::SetInt("Muro", 3);
    // The last argument is the number of uses and the one before it the price. Nine cash is one
    // short of ten, so both ways of buying must leave uses and cash as they were.
    EXPECT_FALSE(ElementosDelUsuario::CompraSkill("Muro", 10, 10));
    EXPECT_FALSE(ElementosDelUsuario::PubliSkill("Muro", 10));
    EXPECT_EQ(ElementosDelUsuario::GetUsosSkill("Muro"), 3);
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 9);
    EXPECT_TRUE(ElementosDelUsuario::CompraSkill("Muro", 9, 10));
    EXPECT_EQ(ElementosDelUsuario::GetUsosSkill("Muro"), 13);
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 0);
}

TEST_F(ElementosDelUsuarioTest, EquippedItemsAreWrittenWithoutCheckingOwnership) {
    // The profile has no cash and owns none of these, yet each call stores its id. A caller that
    // cares about ownership has to check it first.
    ElementosDelUsuario::EquipaCamiseta(20);
    ElementosDelUsuario::EquipaBaile(100, "Aplauso");
    ElementosDelUsuario::EquipaSkill(305);
    EXPECT_EQ(Prefs::GetInt("user_avatar"), 20);
    EXPECT_EQ(Prefs::GetInt("user_baile"), 100);
    EXPECT_EQ(Prefs::GetString("user_baile_name"), "Aplauso");
    EXPECT_EQ(Prefs::GetInt("player_selected"), 305);
    EXPECT_EQ(ElementosDelUsuario::CamisetaEquipada(), 20);
    EXPECT_EQ(ElementosDelUsuario::BaileEquipado(), 100);
    EXPECT_EQ(ElementosDelUsuario::BaileEquipadoName(), "Aplauso");
    EXPECT_EQ(ElementosDelUsuario::SkillEquipada(), 305);
}

TEST_F(ElementosDelUsuarioTest, MatchInProgressFlag) {
    ElementosDelUsuario::TerminarPartido();
    EXPECT_TRUE(ElementosDelUsuario::CompruebaSiPartidoTerminado());
    ElementosDelUsuario::EmpezarPartido();
    EXPECT_EQ(Prefs::GetInt("partidoTerminado"), 0);
    EXPECT_FALSE(ElementosDelUsuario::CompruebaSiPartidoTerminado());
    // A stored 2 must not count as finished, so the flag is not simply tested for being non-zero.
    Prefs::SetInt("partidoTerminado", 2);
    EXPECT_FALSE(ElementosDelUsuario::CompruebaSiPartidoTerminado());
}

// The setters take a change, not a new value. A change that would lead below zero is dropped
// whole: 1 - 2 leaves 1, and taking from a missing counter does not even create the key.
TEST_F(ElementosDelUsuarioTest, DoubleRewardCountersNeverGoBelowZero) {
    ElementosDelUsuario::SetDobleCash(-1);
    EXPECT_FALSE(Prefs::HasKey("dobleCash"));
    ElementosDelUsuario::SetDobleCash(2);
    ElementosDelUsuario::SetDobleCash(-1);
    EXPECT_EQ(ElementosDelUsuario::GetDobleCash(), 1);

    ElementosDelUsuario::SetDobleExperiencia(1);
    ElementosDelUsuario::SetDobleExperiencia(-2);
    EXPECT_EQ(ElementosDelUsuario::GetDobleExperiencia(), 1);
    ElementosDelUsuario::SetDobleExperiencia(-1);
    EXPECT_EQ(ElementosDelUsuario::GetDobleExperiencia(), 0);
}

TEST_F(ElementosDelUsuarioTest, FourUpgradeStepsMakeALevel) {
    Prefs::SetInt("nivelDisparo", 1);
    Prefs::SetInt("subNivelDisparo", 0);
    Prefs::SetInt("cash", 100);
    // Pairs of level and step after each upgrade. The fourth step carries over, so 1/3 becomes
    // 2/0.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}};
    for (const auto& [level, subLevel] : expected) {
        ElementosDelUsuario::SubirNivelDisparo(10);
        EXPECT_EQ(ElementosDelUsuario::GetNivelDisparo(), level);
        EXPECT_EQ(ElementosDelUsuario::GetSubNivelDisparo(), subLevel);
    }
    // Five upgrades at 10 each take 50 from the 100.
    EXPECT_EQ(ElementosDelUsuario::GetCash(), 50);
    // Only the attribute that was raised changes.
    EXPECT_EQ(ElementosDelUsuario::GetNivelVelocidad(), 0);
    EXPECT_EQ(ElementosDelUsuario::GetSubNivelVelocidad(), 0);
}

TEST_F(ElementosDelUsuarioTest, EachAttributeHasItsOwnKeys) {
    ElementosDelUsuario::SubirNivelVelocidad(0);
    ElementosDelUsuario::SubirNivelInteligencia(0);
    ElementosDelUsuario::SubirNivelInteligencia(0);
    // Four free steps from nothing make level 1 with step 0. The attributes get one, two and four
    // steps, so values stored under another attribute's key would show.
    for (int i = 0; i < 4; ++i) {
        ElementosDelUsuario::SubirNivelFuerza(0);
    }
    EXPECT_EQ(Prefs::GetInt("subNivelVelocidad"), 1);
    EXPECT_EQ(Prefs::GetInt("subNivelInteligencia"), 2);
    EXPECT_EQ(Prefs::GetInt("nivelFuerza"), 1);
    EXPECT_EQ(Prefs::GetInt("subNivelFuerza"), 0);
    EXPECT_EQ(ElementosDelUsuario::GetSubNivelVelocidad(), 1);
    EXPECT_EQ(ElementosDelUsuario::GetSubNivelInteligencia(), 2);
    EXPECT_EQ(ElementosDelUsuario::GetNivelFuerza(), 1);
    EXPECT_EQ(ElementosDelUsuario::GetNivelInteligencia(), 0);
}

// The setter adds a change and holds the result to the range: 18 + 5 gives 20 and 0 - 1 gives 0.
// Unlike the double reward counters, an overshoot moves to the limit.
TEST_F(ElementosDelUsuarioTest, SpinsStayWithinZeroAndTwenty) {
    struct Case {
        std::int32_t stored;
        std::int32_t change;
        std::int32_t after;
    };
    for (const Case c :
         {Case{18, 5, 20}, Case{0, -1, 0}, Case{3, -1, 2}, Case{20, 5, 20}, Case{1, 4, 5}}) {
        Prefs::SetInt("tiradasTragaperras", c.stored);
        ElementosDelUsuario::SetTiradasTragaperras(c.change);
        EXPECT_EQ(ElementosDelUsuario::GetTiradasTragaperras(), c.after)
            << c.stored << " + " << c.change;
    }
}

TEST_F(ElementosDelUsuarioTest, SpendingASpinWithNoneLeftWritesNothing) {
    ElementosDelUsuario::SetTiradasTragaperras(-1);
    // The result would be 0 either way, so the test looks for the key itself to show that nothing
    // was written.
    EXPECT_FALSE(Prefs::HasKey("tiradasTragaperras"));
}

TEST_F(ElementosDelUsuarioTest, TheFirstTwentySpinsAreGrantedOnce) {
    ElementosDelUsuario::PrimeraTiradas();
    EXPECT_EQ(ElementosDelUsuario::GetTiradasTragaperras(), 20);
    EXPECT_EQ(Prefs::GetInt("PrimerasTiradas"), 1);
    // Spending seven first makes a second grant visible: the count must stay at 13 instead of
    // returning to 20. The "PrimerasTiradas" mark is what remembers the first grant.
    ElementosDelUsuario::SetTiradasTragaperras(-7);
    ElementosDelUsuario::PrimeraTiradas();
    EXPECT_EQ(ElementosDelUsuario::GetTiradasTragaperras(), 13);
}

TEST_F(ElementosDelUsuarioTest, CashAndPurchasesAreAnnounced) {
    std::vector<std::int32_t> balances;
    std::vector<std::int32_t> earned;
    std::vector<std::pair<std::int32_t, std::string>> spent;
    // The returned subscriptions are kept in locals so that they last through all the calls below.
    auto a = ProfileEvents::CashChanged().Subscribe([&](std::int32_t b) { balances.push_back(b); });
    auto b = ProfileEvents::CashEarned().Subscribe([&](std::int32_t n) { earned.push_back(n); });
    auto c = ProfileEvents::CashSpent().Subscribe(
        [&](std::int32_t n, const std::string& item) { spent.emplace_back(n, item); });

    ElementosDelUsuario::SumaCash(50);
    ElementosDelUsuario::RestaCash(5);
    EXPECT_TRUE(ElementosDelUsuario::CompraElemento("Aplauso", 0));
    EXPECT_FALSE(ElementosDelUsuario::CompraElemento("Aplauso", 0));
    EXPECT_TRUE(ElementosDelUsuario::CompraSkill("Empujar", 20, 10));
    EXPECT_FALSE(ElementosDelUsuario::PubliSkill("Muro", 100));

    // 50 from the credit, 45 after the deduction, 45 again for the free dance and 25 after the
    // skill. A free purchase is still announced, while the two refused ones add nothing.
    EXPECT_EQ(balances, (std::vector<std::int32_t>{50, 45, 45, 25}));
    EXPECT_EQ(earned, (std::vector<std::int32_t>{50}));
    // The plain deduction of 5 is missing here, since it buys no item. The free dance is listed
    // with an amount of 0.
    const std::vector<std::pair<std::int32_t, std::string>> expectedSpent = {{0, "Aplauso"},
                                                                             {20, "Empujar"}};
    EXPECT_EQ(spent, expectedSpent);
}

TEST_F(ElementosDelUsuarioTest, OnlyAGrantOfDoubleExperienceIsAnnounced) {
    int grants = 0;
    auto subscription = ProfileEvents::DobleExperienciaGranted().Subscribe([&] { ++grants; });
    ElementosDelUsuario::SetDobleExperiencia(1);
    ElementosDelUsuario::SetDobleExperiencia(-1);
    ElementosDelUsuario::SetDobleExperiencia(-1);
    ElementosDelUsuario::SetDobleCash(1);
    // Just the first call counts: the next takes the grant back, the third has nothing left to
    // take, and double cash is a separate counter.
    EXPECT_EQ(grants, 1);
}

TEST_F(ElementosDelUsuarioTest, ProcessStateResetsToAFreshProcess) {
    ElementosDelUsuario::partidoJugado = 4;
    ElementosDelUsuario::fotoRival = std::make_shared<const engine::Sprite>();
    ElementosDelUsuario::fotoUsuario = std::make_shared<const engine::Sprite>();
    int calls = 0;
    auto subscription = ProfileEvents::CashChanged().Subscribe([&](std::int32_t) { ++calls; });

    ElementosDelUsuario::ResetProcessState();
    // This credit would normally reach the subscriber above. The count staying at 0 shows that the
    // reset also drops subscriptions, so listeners have to subscribe again after it.
    ElementosDelUsuario::SumaCash(1);

    EXPECT_EQ(ElementosDelUsuario::partidoJugado, 0);
    EXPECT_EQ(ElementosDelUsuario::fotoRival, nullptr);
    EXPECT_EQ(ElementosDelUsuario::fotoUsuario, nullptr);
    EXPECT_EQ(calls, 0);
}

}  // namespace
