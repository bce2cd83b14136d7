/*
 * Runs the home screen: Start fills the labels, subscribes to profile events, settles a match left
 * unfinished and holds some buttons back for a moment. A tap on a match size stores it in a static
 * and opens the pop-up; from there Jugar, called directly or when the second-skill reward arrives,
 * picks the next scene. The daily challenge skips that path and loads the game scene itself. The
 * static mode values must be set before a scene is loaded, since they carry the choice over to the
 * match.
 */
#include "shell/HomeManager.hpp"

#include <utility>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ProfileEvents.hpp"
#include "profile/ProgressionHelper.hpp"
#include "profile/ShownName.hpp"
#include "shell/AdsZun.hpp"
#include "shell/AnalyticsZun.hpp"
#include "shell/FacebookFacade.hpp"
#include "shell/I18N.hpp"

namespace shell {

namespace {

using profile::ElementosDelUsuario;
using profile::PrefsKeys;

void LoadScene(const char* name) {
    engine::Engine::Current().scenes().LoadScene(name);
}

bool FirstMatchPlayed() {
    return engine::Prefs::GetInt(PrefsKeys::kPrimeraPartida) > 0;
}

// Widgets are optional: a null pointer is skipped, so callers pass their fields unchecked.
void SetInteractable(engine::Button* button, bool interactable) {
    if (button != nullptr) {
        button->interactable = interactable;
    }
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// When the challenge comes back, or nothing when it is available.
std::optional<engine::LocalDateTime> ChallengeReturns(engine::LocalDateTime now) {
    if (!FirstMatchPlayed() || !engine::Prefs::HasKey(PrefsKeys::kChallengeDate)) {
        return std::nullopt;
    }
    const auto started =
        engine::LocalDateTime::Parse(engine::Prefs::GetString(PrefsKeys::kChallengeDate));
    // A date that cannot be read back is no reason to lock the challenge for good.
    if (!started) {
        return std::nullopt;
    }
    const engine::LocalDateTime back =
        *started + engine::TimeSpan::FromHours(HomeManager::kChallengeHours);
    // The boundary counts as available: a challenge started at 08:00 comes back at 20:00, and at
    // exactly 20:00 the result is already empty.
    if (back <= now) {
        return std::nullopt;
    }
    return back;
}

}  // namespace

// These values repeat the initializers in the class; change both together.
void HomeManager::ResetProcessState() {
    NumPlayers = 2;
    dailyChallenge = false;
    segundaHabilidad = false;
    NoInterstitial = false;
}

// Registration follows enabling and disabling, so a disabled screen no longer receives the reward
// that would start a match.
void HomeManager::OnEnable() {
    AdsZun::RegisterReceiver(*this, {AdsType::SECONDSKILL});
}

void HomeManager::OnDisable() {
    AdsZun::UnregisterReceiver(*this);
}

void HomeManager::Start() {
    MostrarBanner();
    if (!NoInterstitial && AdsZun::instance != nullptr) {
        AdsZun::instance->Mostrarinterstitial();
    }
    if (!FirstMatchPlayed()) {
        ocultaTimeReto = true;
    }
    // The badge shows on about half of the visits.
    if (engine::Random::Range(0, 2) == 1) {
        SetActive(sobre, false);
        SetActive(sobreNotificacion, true);
    }
    // A menu needs fewer frames than a match; the pace before it comes back when it ends.
    previousFrameRate_ = std::exchange(engine::Engine::Current().targetFrameRate, kFrameRate);
    SetUserName();
    SetUserAvatar();
    SetDivisionData();
    // The current amount is drawn once here because the subscription below only reports later
    // changes.
    ShowCash(ElementosDelUsuario::GetCash());
    cashChanged_ = profile::ProfileEvents::CashChanged().Subscribe(
        [this](std::int32_t cash) { ShowCash(cash); });
    doubleStars_ =
        profile::ProfileEvents::DobleExperienciaGranted().Subscribe([this] { BotonesDobleExp(); });
    // The header's shirt is the kit on: one put on in the shop shows at once.
    kitEquipped_ =
        profile::ProfileEvents::KitEquipped().Subscribe([this](std::int32_t) { SetUserAvatar(); });
    AnalyticsZun::LogScreen("Home");
    // EsperaParaActivarBotones walks the same four buttons; one added only here would stay greyed.
    for (engine::Button* button : {jugar2, jugar3, video, video2}) {
        SetInteractable(button, false);
    }
    StartCoroutine(EsperaParaActivarBotones());
    // A login from an earlier visit is resumed without a tap, along the same path as the button.
    if (engine::Prefs::GetInt(PrefsKeys::kHasFacebook) > 0) {
        FacebookLogin();
    }
    if (!ElementosDelUsuario::CompruebaSiPartidoTerminado()) {
        // The last match never reached its result: leaving it costs what losing it does.
        profile::ProgressionHelper::LoseGame();
        ElementosDelUsuario::TerminarPartido();
        AnalyticsZun::PartidoNoAcabado();
        // The division was already drawn above, before the loss was charged, so it is drawn again
        // with the new stars.
        SetDivisionData();
    }
    BotonesDobleExp();
    ElementosDelUsuario::PrimeraTiradas();
    // A mode chosen on an earlier visit must not leak into the next match: a leftover
    // dailyChallenge would make Jugar skip the rival search. NumPlayers keeps its last value.
    dailyChallenge = false;
    segundaHabilidad = false;
}

void HomeManager::GoSlotMachine() {
    LoadScene(kSlotMachineScene);
}

void HomeManager::OnDestroy() {
    // The optional is empty when Start never ran, and then there is no rate to put back. The
    // engine itself may already be gone at shutdown, hence the second check.
    if (previousFrameRate_ && engine::Engine::HasCurrent()) {
        engine::Engine::Current().targetFrameRate = *previousFrameRate_;
    }
}

void HomeManager::Update() {
    if (ocultaTimeReto || tiempoReto == nullptr) {
        return;
    }
    if (const auto left = ChallengeCountdown(engine::LocalDateTime::Now())) {
        tiempoReto->gameObject().SetActive(true);
        tiempoReto->text = *left;
    }
}

// The caller passes the time in, so the result depends only on that and the stored preferences.
// Started at 08:00 and asked at 08:55, 11 hours and 5 minutes are left, giving "11h 5m"; minutes
// are not padded and seconds are dropped, so the last minute reads "0h 0m".
std::optional<std::string> HomeManager::ChallengeCountdown(engine::LocalDateTime now) {
    const auto back = ChallengeReturns(now);
    if (!back) {
        return std::nullopt;
    }
    const engine::TimeSpan left = *back - now;
    return std::to_string(left.hours()) + "h " + std::to_string(left.minutes()) + "m";
}

bool HomeManager::IsChallengeActive() {
    // The first check is needed because ChallengeReturns is empty before the first match too,
    // which would otherwise read as available.
    return FirstMatchPlayed() && !ChallengeReturns(engine::LocalDateTime::Now());
}

// Only records the size and opens the pop-up; no scene is loaded until Jugar runs.
void HomeManager::ChooseSize(int players) {
    NumPlayers = players;
    OcultarBanner();
    SetActive(popUpVideoSkill, true);
}

void HomeManager::PlaySinglePlayer() {
    ChooseSize(1);
}

void HomeManager::PlayDuo() {
    ChooseSize(2);
}

void HomeManager::PlayTrio() {
    ChooseSize(3);
}

void HomeManager::PlayQuad() {
    ChooseSize(4);
}

void HomeManager::PlayDailyChallenge() {
    OcultarBanner();
    NumPlayers = 1;
    // Set before the scene loads, and cleared again by Start when the home screen next opens.
    dailyChallenge = true;
    // No rival search comes first: the challenge's own rivals, at the user's level, take the place
    // of the last match's rival on the scoreboard, in the celebrations and on the result.
    engine::Prefs::SetString(PrefsKeys::kRivalName, I18N::Text("RetoDiario"));
    engine::Prefs::SetInt(PrefsKeys::kRivalDivision, profile::ProgressionHelper::GetUserDivision());
    ElementosDelUsuario::fotoRival = nullptr;
    LoadScene(kGameScene);
}

void HomeManager::Jugar() {
    // The very first match is the tutorial, which needs no rival.
    const bool search = FirstMatchPlayed() && !dailyChallenge;
    LoadScene(search ? kRivalSearchScene : kGameScene);
}

void HomeManager::VerVideoPorsegundaHabilidad() {
    // The flag is raised before the video is asked for, so it is in place when the reward calls
    // Jugar. With no ads instance this method starts no match.
    segundaHabilidad = true;
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->ShowAd("rv_habilidadadicional_antespartido", AdsType::SECONDSKILL);
    }
}

void HomeManager::VerVideoRecompensa() {
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->ShowAd("rv_cash_home", AdsType::REWARD);
    }
}

void HomeManager::VerVideoRecompensaExp() {
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->ShowAd("rv_doblepuntosdivision_home", AdsType::EXP);
    }
}

// The reward is what starts the match after the video; other types have no effect here.
void HomeManager::RecibirRecompensa(AdsType type) {
    if (type == AdsType::SECONDSKILL) {
        Jugar();
    }
}

void HomeManager::MostrarBanner() {
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->MostrarBanner();
    }
}

void HomeManager::OcultarBanner() {
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->OcultarBanner();
    }
}

void HomeManager::SetUserName() {
    if (userName != nullptr) {
        userName->text = profile::ShownName(engine::Prefs::GetString(PrefsKeys::kUserName));
    }
}

void HomeManager::SetUserAvatar() {
    if (avatarImage != nullptr) {
        // A loaded user photo wins over the kit avatar, so putting on another kit changes the
        // picture only while there is no photo.
        avatarImage->sprite = ElementosDelUsuario::fotoUsuario != nullptr
                                  ? ElementosDelUsuario::fotoUsuario
                                  : profile::ImagesHelper::GetUserAvatar();
    }
}

void HomeManager::FacebookButton() {
    FacebookLogin();
}

void HomeManager::FacebookLogin() {
    FacebookFacade* facebook = FacebookFacade::instance;
    // Returning here leaves the login button as it was, since InitFacebook has not hidden it yet.
    if (facebook == nullptr) {
        return;
    }
    using Events = FacebookFacade::Events;
    using Action = FacebookFacade::Action;
    // Both observers are in place before DoLogin, so an event raised during that call still
    // reaches this screen.
    facebook->AddObserver(Events::DoServerLogin, Action::Of(*this, &HomeManager::InitFacebook));
    facebook->AddObserver(Events::ErrorLogin,
                          Action::Of(*this, &HomeManager::MostrarBotonFacebook));
    // The button goes before the login starts: a login that fails at once brings it back.
    InitFacebook();
    facebook->DoLogin(false);
}

// Runs directly from FacebookLogin and again as the observer of DoServerLogin. The button is
// hidden even when there is no facade.
void HomeManager::InitFacebook() {
    if (FacebookFacade* facebook = FacebookFacade::instance) {
        using Action = FacebookFacade::Action;
        facebook->AddObserver(FacebookFacade::Events::LoadImage,
                              Action::Of(*this, &HomeManager::SetupFacebookImage));
        facebook->AddObserver(FacebookFacade::Events::DoLogin,
                              Action::Of(*this, &HomeManager::SetUserName));
        facebook->AddObserver(FacebookFacade::Events::LogOut,
                              Action::Of(*this, &HomeManager::MostrarSesionCerrada));
    }
    if (botonFacebook != nullptr) {
        botonFacebook->gameObject().SetActive(false);
    }
}

void HomeManager::SetupFacebookImage() {
    FacebookFacade* facebook = FacebookFacade::instance;
    if (facebook == nullptr || !facebook->IsCorrectFacebookUser()) {
        return;
    }
    // The picture may not be there yet; the avatar then stays as it is. Once there, it is stored
    // first, because SetUserAvatar reads it from fotoUsuario.
    if (auto picture = facebook->GetImage(FacebookFacade::userFBId)) {
        ElementosDelUsuario::fotoUsuario = std::move(picture);
        SetUserAvatar();
    }
}

void HomeManager::MostrarBotonFacebook() {
    if (botonFacebook != nullptr) {
        botonFacebook->gameObject().SetActive(true);
    }
}

void HomeManager::MostrarSesionCerrada() {
    SetUserAvatar();
    MostrarBotonFacebook();
}

// Reads everything afresh, so it can be called again after the stars change. With 30 stars of 50
// needed the bar's text is "30/50".
void HomeManager::SetDivisionData() {
    const std::int32_t stars = profile::ProgressionHelper::GetUserStars();
    const std::int32_t needed = profile::ProgressionHelper::GetNextDivisionStars();
    if (division != nullptr) {
        division->text = "Div. " + std::to_string(profile::ProgressionHelper::GetUserDivision());
    }
    if (progressBarText != nullptr) {
        progressBarText->text = std::to_string(stars) + "/" + std::to_string(needed);
    }
    if (divisionSlider != nullptr) {
        divisionSlider->SetValue(profile::ProgressionHelper::GetDivisionProgress());
    }
}

// Touches only the challenge button, at Start and whenever double stars are granted.
void HomeManager::BotonesDobleExp() {
    SetInteractable(reto, IsChallengeActive());
}

// The wait suspends only this routine: Start carries on at once, and the loop runs after the
// delay.
engine::Routine HomeManager::EsperaParaActivarBotones() {
    co_await engine::WaitForSeconds{kButtonDelaySeconds};
    for (engine::Button* button : {jugar2, jugar3, video, video2}) {
        SetInteractable(button, true);
    }
}

void HomeManager::ShowCash(std::int32_t cash) {
    if (cashText != nullptr) {
        cashText->text = std::to_string(cash);
    }
}

}  // namespace shell
