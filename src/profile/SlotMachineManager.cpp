/*
 * Runs the slot machine from the grant of spins to the payout. Tirada fixes the outcome at once
 * through Decidir, stores it in ganar, premioFinal and slot1 to slot3, and starts
 * TiradaTragaperras, which plays that result out over several seconds and then pays it. The gira
 * flags join the two halves: the routine sets and clears them, and Update reads them to move or
 * hide the strips. ComprobarTiempo both tests and restarts the grant period, so a caller that gets
 * true has to hand out the spins.
 */
#include "profile/SlotMachineManager.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiRect.hpp"
#include "profile/DanceCatalog.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/KitCatalog.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ScreenParts.hpp"
#include "profile/SlotReel.hpp"
#include "shell/AdsZun.hpp"
#include "shell/AnalyticsZun.hpp"
#include "shell/I18N.hpp"
#include "shell/SoundManagerHome.hpp"

namespace profile {

namespace {

using engine::LocalDateTime;
using engine::Prefs;
using shell::I18N;

// A uniform whole number from 1 to 100, drawn afresh each time.
int D100() {
    return engine::Random::Range(1, 101);
}

// The position of the first key not owned (stored value other than 1), or -1.
template <class Keys, class KeyOf>
int FirstNotOwned(const Keys& keys, KeyOf keyOf) {
    // The list's order decides which item comes next: stored values 1, 0, 1, 0 give position 1.
    int position = 0;
    for (const auto& entry : keys) {
        if (ElementosDelUsuario::TengoElemento(keyOf(entry)) != 1) {
            return position;
        }
        ++position;
    }
    return -1;
}

// When the grant period began. Nothing stored counts as a finished period in ComprobarTiempo and
// as "0" minutes in GetTiempo.
std::optional<LocalDateTime> PeriodStart() {
    if (!Prefs::HasKey(PrefsKeys::kTiempoVideosTragaperras)) {
        return std::nullopt;
    }
    return LocalDateTime::Parse(Prefs::GetString(PrefsKeys::kTiempoVideosTragaperras));
}

// One attempt at deciding a spin; nothing when it drew a kit or dance and none is left.
std::optional<SlotMachineManager::Decision> DecideOnce() {
    SlotMachineManager::Decision decision;
    if (!SlotMachineManager::FindProbability(0.25F)) {
        // The pair's symbol is 0 to 9, as the upper bound is left out, so it can't equal the odd
        // 11 and turn a lost spin into three alike.
        const int v = engine::Random::Range(0, 10);
        // Each test draws a new number, so the shares shrink in turn: 20% with 11 on the left, 16%
        // (20% of the other 80%) on the right, 12.8% in the middle and 51.2% with no pair.
        if (D100() <= 20) {
            decision.slots = {11, v, v};
        } else if (D100() <= 20) {
            decision.slots = {v, v, 11};
        } else if (D100() <= 20) {
            decision.slots = {v, 11, v};
        } else {
            // The ranges 0 to 3, 4 to 7 and 8 to 11 don't overlap, so the three symbols differ.
            decision.slots = {engine::Random::Range(0, 4), engine::Random::Range(4, 8),
                              engine::Random::Range(8, 12)};
        }
        return decision;
    }
    decision.ganar = true;
    const int a = D100();
    const int b = D100();
    if (a <= 50) {
        // Shares of the winning draws: 37.5% UNCASH (50% x 75%), 2.5% CINCOCASH and 10% CASH. The
        // extra number is drawn only when b is above 75.
        decision.premio = b <= 75        ? Premios::UNCASH
                          : D100() <= 20 ? Premios::CINCOCASH
                                         : Premios::CASH;
    } else {
        const int c = D100();
        if (b > 90) {
            // b above 90 leaves 5% of the winning draws, half dances and half kits.
            decision.premio = c <= 50 ? Premios::BAILE : Premios::CAMISETA;
            const int left = decision.premio == Premios::BAILE
                                 ? SlotMachineManager::CompruebaBaile()
                                 : SlotMachineManager::CompruebaCamisetas();
            if (left == -1) {
                // Drops the whole attempt, so Decidir repeats the win roll as well and the spin
                // may still end as a loss.
                return std::nullopt;
            }
        } else {
            // The other 45% of the winning draws: 16.875% DOBLEEXP, 5.625% DOBLERECOMPENSA, 11.25%
            // EMPUJAR, and 11.25% shared by the six in kOthers, 1.875% each.
            const int d = D100();
            if (c <= 50) {
                decision.premio = d <= 75 ? Premios::DOBLEEXP : Premios::DOBLERECOMPENSA;
            } else if (d <= 50) {
                decision.premio = Premios::EMPUJAR;
            } else {
                static constexpr Premios kOthers[] = {Premios::BALONPEGADO,    Premios::MURO,
                                                      Premios::IMAN,           Premios::SPRINT,
                                                      Premios::TELETRANSPORTE, Premios::CHUT};
                // The upper bound has to follow the length of kOthers.
                decision.premio = kOthers[engine::Random::Range(0, 6)];
            }
        }
    }
    // A win shows its prize on all three reels. The number also indexes premios and the keys in
    // GetTraducctionKey, so a change in the order of Premios must reach both.
    const int symbol = static_cast<int>(decision.premio);
    decision.slots = {symbol, symbol, symbol};
    return decision;
}

}  // namespace

bool SlotMachineManager::FindProbability(float chance) {
    // The product is cut to a whole number: 0.25 wins on 1 to 25, and a chance below 0.01 never
    // wins.
    return D100() <= static_cast<int>(chance * 100.0F);
}

int SlotMachineManager::CompruebaCamisetas() {
    return FirstNotOwned(KitCatalog::Shared().slotMachineOrder(),
                         [](const std::string& key) { return key; });
}

int SlotMachineManager::CompruebaBaile() {
    return FirstNotOwned(DanceCatalog::Shared().dances(),
                         [](const Dance& dance) { return dance.key; });
}

// Gives the kit that CompruebaCamisetas finds first, and does nothing when it finds none.
void SlotMachineManager::DarCamiseta() {
    const int position = CompruebaCamisetas();
    if (position >= 0) {
        ElementosDelUsuario::CompraElemento(
            KitCatalog::Shared().slotMachineOrder()[static_cast<std::size_t>(position)], 0);
    }
}

void SlotMachineManager::DarBaile() {
    const int position = CompruebaBaile();
    if (position >= 0) {
        ElementosDelUsuario::CompraElemento(
            DanceCatalog::Shared().dances()[static_cast<std::size_t>(position)].key, 0);
    }
}

// Repeats until an attempt stands. Even with every kit and dance owned only 1.25% of attempts (25%
// x 5%) are dropped, so the loop ends quickly. The callback runs at least once, which Tirada
// relies on.
SlotMachineManager::Decision SlotMachineManager::Decidir(const std::function<void()>& onAttempt) {
    for (;;) {
        if (onAttempt) {
            onAttempt();
        }
        if (auto decision = DecideOnce()) {
            return *decision;
        }
    }
}

// Looks again for a kit or dance to give, since payment comes seconds after the decision; false
// makes DarPremio spin again. The cash amounts are repeated in TiradaTragaperras for the running
// total and must stay equal there.
bool SlotMachineManager::PagaPremio(Premios prize) {
    switch (prize) {
        case Premios::CINCOCASH:
            ElementosDelUsuario::SumaCash(5);
            return true;
        case Premios::CASH:
            ElementosDelUsuario::SumaCash(10);
            return true;
        case Premios::UNCASH:
            ElementosDelUsuario::SumaCash(1);
            return true;
        case Premios::DOBLEEXP:
            ElementosDelUsuario::SetDobleExperiencia(1);
            return true;
        case Premios::DOBLERECOMPENSA:
            ElementosDelUsuario::SetDobleCash(1);
            return true;
        case Premios::CAMISETA:
            if (CompruebaCamisetas() == -1) {
                return false;
            }
            DarCamiseta();
            return true;
        case Premios::BAILE:
            if (CompruebaBaile() == -1) {
                return false;
            }
            DarBaile();
            return true;
        default:
            // The result of SkillKeyOf is used unchecked, so only skill prizes may get here; a
            // prize of another kind needs its own case above.
            ElementosDelUsuario::CompraSkill(std::string(*SkillKeyOf(prize)), 0, 2);
            return true;
    }
}

std::string SlotMachineManager::GetTraducctionKey(int symbol) {
    static constexpr const char* kKeys[kPremiosCount] = {
        "hasConseguidoUnaCamiseta",    "hasConseguidoCincoCash",
        "hasConseguidoDoblePuntos",    "hasConseguidoBotinDoble",
        "hasConseguidoBalonPegado",    "hasConseguidoEmpujar",
        "hasConseguidoIman",           "hasConseguidoMaximaVelocidad",
        "hasConseguidoMuro",           "hasConseguidoPotenciaDeChut",
        "hasConseguidoTeletransporte", "hasConseguidoQuinteBilletes",
        "hasConseguidoUnBillete",      "hasConseguidoUnBaile"};
    // A symbol outside the table gets the general key instead of reading past the array.
    return symbol >= 0 && symbol < kPremiosCount ? kKeys[symbol] : "queSuerteTragaperras";
}

// True at most once per period, because it stores the new start before returning. With a start at
// 10:00, 10:29 gives false; 10:30 gives true and becomes the next start.
bool SlotMachineManager::ComprobarTiempo() {
    const LocalDateTime now = LocalDateTime::Now();
    if (const auto start = PeriodStart();
        start && now < *start + engine::TimeSpan::FromMinutes(kGrantMinutes)) {
        return false;
    }
    Prefs::SetString(PrefsKeys::kTiempoVideosTragaperras, now.ToText());
    return true;
}

std::string SlotMachineManager::GetTiempo() {
    const auto start = PeriodStart();
    if (!start) {
        return "0";
    }
    // Negative once the period is over, hence the "0" below. Unlike ComprobarTiempo, this leaves
    // the stored start alone.
    const std::int64_t minutes =
        (*start + engine::TimeSpan::FromMinutes(kGrantMinutes) - LocalDateTime::Now()).minutes();
    return minutes <= 0 ? "0" : std::to_string(minutes);
}

void SlotMachineManager::Awake() {
    cashGanado = 0;
}

// Paired with OnDisable, so that video rewards reach this component only while it is enabled.
void SlotMachineManager::OnEnable() {
    shell::AdsZun::RegisterReceiver(*this, {shell::AdsType::TRAGAPERRAS});
}

void SlotMachineManager::OnDisable() {
    shell::AdsZun::UnregisterReceiver(*this);
}

void SlotMachineManager::Start() {
    engine::Engine& engine = engine::Engine::Current();
    // Music in the persistent scene outlives a scene change, so it has to be removed by hand.
    if (engine::GameObject* music = engine.scenes().persistentScene().Find("MusicaPrincipal")) {
        engine::GameObject::Destroy(*music);
    }
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->OcultarBanner();
    }
    shell::AnalyticsZun::LogScreen(kSceneName);
    ShowCashGanado();
    // Built now and held back, so that the home button switches at once.
    if (engine.scenes().HasScene(kHomeScene)) {
        home_ = engine.scenes().LoadSceneAsync(kHomeScene);
        home_->allowSceneActivation = false;
    }
    // Comes before ReInit, so that the buttons and the count already include the granted spins.
    if (ComprobarTiempo()) {
        ElementosDelUsuario::SetTiradasTragaperras(kGrantSpins);
    }
    ReInit();
}

void SlotMachineManager::Update() {
    // The third reel stops last, so the count stays unchanged on screen while a spin runs.
    if (!gira3) {
        ShowSpins();
    }
    for (const auto& [reel, spinning] :
         {std::pair{scroll, gira}, std::pair{scroll2, gira2}, std::pair{scroll3, gira3}}) {
        if (reel == nullptr) {
            continue;
        }
        if (reel->strip != nullptr) {
            // A stopped reel hides its strip, leaving the symbol picture that the routine switches
            // on.
            reel->strip->gameObject().SetActive(spinning);
        }
        if (spinning) {
            reel->Advance();
        }
    }
    ScreenParts::Write(tiempoTiradasText,
                       I18N::TextWith("tresTiradasTragaperras", GetTiempo() + " m"));
    // Catches a period that runs out while the screen is open. It shares the stored start with
    // Start, so one period isn't granted twice.
    if (ComprobarTiempo()) {
        ElementosDelUsuario::SetTiradasTragaperras(kGrantSpins);
        ReInit();
    }
}

void SlotMachineManager::ShowSpins() {
    ScreenParts::Write(
        tiradasText, I18N::TextWith("totalTiradasTragaperras",
                                    std::to_string(ElementosDelUsuario::GetTiradasTragaperras())));
}

void SlotMachineManager::ShowCashGanado() {
    ScreenParts::Write(cashGanadoText,
                       I18N::TextWith("cashGanadoTragaperras", std::to_string(cashGanado)));
}

// Offers the video button below kMaxTiradas and its disabled twin from there on. Call it after a
// change to the number of spins.
void SlotMachineManager::ReInit() {
    const bool full =
        ElementosDelUsuario::GetTiradasTragaperras() >= ElementosDelUsuario::kMaxTiradas;
    ScreenParts::Show(verVideo, !full);
    ScreenParts::Show(verVideoDisabled, full);
    ShowSpins();
}

void SlotMachineManager::Tirada() {
    // The spin isn't charged here but at the end of TiradaTragaperras, so the count still includes
    // it while the reels turn.
    if (ElementosDelUsuario::GetTiradasTragaperras() <= 0 || AnyReelSpinning()) {
        return;
    }
    const Decision decision = Decidir([this] {
        shell::SoundManagerHome::Palanca();
        // Locks the way home until the routine has charged the spin and paid the prize.
        ScreenParts::SetInteractable(HomeButton, false);
        ganar = false;
    });
    ganar = decision.ganar;
    if (ganar) {
        premioFinal = decision.premio;
        shell::AnalyticsZun::Win_Reward_SlotMachine(std::string(AnalyticsName(premioFinal)));
    } else {
        shell::AnalyticsZun::TiradaSinPremio();
    }
    // Set before the routine starts, as it reads them when the reels stop.
    slot1 = decision.slots[0];
    slot2 = decision.slots[1];
    slot3 = decision.slots[2];
    StartCoroutine(TiradaTragaperras());
}

// The reels stop 3, 4 and 5 seconds after the start; a win opens its pop-up at 7 seconds.
engine::Routine SlotMachineManager::TiradaTragaperras() {
    for (engine::Image* picture : {premio, premio2, premio3}) {
        if (picture != nullptr) {
            picture->gameObject().SetActive(false);
        }
    }
    gira = gira2 = gira3 = true;
    shell::SoundManagerHome::Ruletas();
    co_await engine::WaitForSeconds{3.0};
    // Clearing the flag makes Update hide the strip. A symbol with no entry in premios still
    // switches the picture on, with whatever it showed before.
    const auto stop = [this](bool& spinning, engine::Image* picture, int symbol) {
        spinning = false;
        if (picture != nullptr) {
            if (symbol >= 0 && static_cast<std::size_t>(symbol) < premios.size()) {
                premios[static_cast<std::size_t>(symbol)].ShowOn(*picture);
            }
            picture->gameObject().SetActive(true);
        }
        if (shell::SoundManagerHome::instance != nullptr) {
            shell::SoundManagerHome::instance->Hit();
        }
    };
    stop(gira, premio, slot1);
    co_await engine::WaitForSeconds{1.0};
    stop(gira2, premio2, slot2);
    co_await engine::WaitForSeconds{1.0};
    stop(gira3, premio3, slot3);
    shell::SoundManagerHome::RuletasStop();
    if (!ganar) {
        ScreenParts::SetInteractable(HomeButton, true);
        // Charges the spin just played; a win does the same after its payout.
        ElementosDelUsuario::SetTiradasTragaperras(-1);
        ReInit();
        co_return;
    }
    shell::SoundManagerHome::Win();
    co_await engine::WaitForSeconds{2.0};
    // On a win the three slots are equal, so slot1 stands for the prize from here on.
    if (iconoGanado != nullptr && premio != nullptr &&
        static_cast<std::size_t>(slot1) < premios.size()) {
        premios[static_cast<std::size_t>(slot1)].ShowOn(*iconoGanado);
    }
    ScreenParts::Write(descripcicon, I18N::Text(GetTraducctionKey(slot1)));
    ScreenParts::Show(enhorabuena, true);
    // Only the total shown for this visit; the cash itself is credited by PagaPremio through
    // DarPremio.
    cashGanado += slot1 == static_cast<int>(Premios::UNCASH)      ? 1
                  : slot1 == static_cast<int>(Premios::CASH)      ? 10
                  : slot1 == static_cast<int>(Premios::CINCOCASH) ? 5
                                                                  : 0;
    ShowCashGanado();
    // Runs before the spin is charged: a replacement spin started in there needs a count above 0,
    // which the last spin would otherwise no longer leave.
    DarPremio();
    ElementosDelUsuario::SetTiradasTragaperras(-1);
    ReInit();
    // A kit or dance that could no longer be given started another spin, which keeps the home
    // button locked until its own reels stop.
    if (!AnyReelSpinning()) {
        ScreenParts::SetInteractable(HomeButton, true);
    }
}

void SlotMachineManager::DarPremio() {
    if (!PagaPremio(premioFinal)) {
        // Takes back the pop-up, which already announced the prize that can't be given.
        ScreenParts::Show(enhorabuena, false);
        Tirada();
    }
}

void SlotMachineManager::VerVideo() {
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->ShowAd("rv_tragaperras", shell::AdsType::TRAGAPERRAS);
    }
}

void SlotMachineManager::DarTiradas() {
    if (ElementosDelUsuario::GetTiradasTragaperras() < ElementosDelUsuario::kMaxTiradas) {
        ElementosDelUsuario::SetTiradasTragaperras(kGrantSpins);
    }
    ReInit();
}

void SlotMachineManager::RecibirRecompensa(shell::AdsType type) {
    if (type == shell::AdsType::TRAGAPERRAS) {
        DarTiradas();
    }
}

// Releases the scene that Start loaded in advance, or loads it now if there was none to hold.
void SlotMachineManager::GoHome() {
    if (home_ != nullptr) {
        home_->allowSceneActivation = true;
    } else {
        engine::Engine::Current().scenes().LoadScene(kHomeScene);
    }
}

}  // namespace profile
