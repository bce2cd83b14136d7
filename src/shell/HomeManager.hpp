#pragma once

#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Routine.hpp"
#include "platform/Lifeline.hpp"
#include "profile/Subscription.hpp"
#include "shell/AdRewardReceiver.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace shell {

// The home screen between matches: the user's name, avatar, division and cash, the match sizes
// with the second-skill pop-up, the daily challenge with its countdown, the home videos and the
// social login, whose picture takes the avatar's place.
// Its static values are the mode of the next match, which the match and its result screen read;
// they live for the process and are never saved. While it is in the scene it takes the reward of
// the second-skill video, which starts the match.
class HomeManager : public engine::Component, public AdRewardReceiver {
  public:
    static constexpr const char* kRivalSearchScene = "BuscarRival";
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kSlotMachineScene = "SlotMachine";
    // The daily challenge comes back this long after the last one started.
    static constexpr std::int64_t kChallengeHours = 12;
    // The pop-up's buttons and the videos wait this long after the screen starts, so that a
    // tap meant for the screen before does not land on them.
    static constexpr float kButtonDelaySeconds = 2.0F;
    static constexpr int kFrameRate = 30;

    // Players a side, the user included; the tutorial sets 0 while it runs.
    static inline int NumPlayers = 2;
    static inline bool dailyChallenge = false;
    static inline bool segundaHabilidad = false;
    static inline bool NoInterstitial = false;

    // The values of a fresh process.
    static void ResetProcessState();

    engine::Label* userName = nullptr;
    engine::Label* division = nullptr;
    engine::Label* progressBarText = nullptr;
    engine::Label* tiempoReto = nullptr;
    engine::Label* cashText = nullptr;
    engine::Image* avatarImage = nullptr;
    engine::Slider* divisionSlider = nullptr;
    engine::GameObject* popUpVideoSkill = nullptr;
    engine::GameObject* sobre = nullptr;
    engine::GameObject* sobreNotificacion = nullptr;
    engine::Button* jugar2 = nullptr;
    engine::Button* jugar3 = nullptr;
    engine::Button* video = nullptr;
    engine::Button* video2 = nullptr;
    engine::Button* reto = nullptr;
    engine::Button* botonFacebook = nullptr;
    // Hides the challenge countdown (before the first match, when there is nothing to wait for).
    bool ocultaTimeReto = false;
    // Lets the social network's observers find out that this screen has gone.
    platform::Lifeline lifeline;

    void PlaySinglePlayer();
    void PlayDuo();
    void PlayTrio();
    void PlayQuad();
    void PlayDailyChallenge();
    void Jugar();
    // Asks for a video that brings a second skill into the match, then plays.
    void VerVideoPorsegundaHabilidad();
    // A video for 1 cash, and one for double stars in the next match.
    void VerVideoRecompensa();
    void VerVideoRecompensaExp();
    void MostrarBanner();
    void OcultarBanner();
    void GoSlotMachine();
    // The social login, the same as when the screen resumes a login of an earlier visit.
    void FacebookButton();

    // Whether the daily challenge can be played now: after the first match, and 12 hours after
    // the last challenge started (at once when none ever did).
    static bool IsChallengeActive();
    // The time until the challenge comes back, as "11h 5m"; nothing while it is available.
    static std::optional<std::string> ChallengeCountdown(engine::LocalDateTime now);

    void SetUserName();
    void SetUserAvatar();
    void SetDivisionData();
    void BotonesDobleExp();
    // Starts the social login and waits for the user's picture; the login button goes away
    // meanwhile and comes back when the login fails.
    void FacebookLogin();
    void InitFacebook();
    // The logged-in user's picture, once there, becomes the user's photo and the avatar.
    void SetupFacebookImage();
    engine::Routine EsperaParaActivarBotones();

    void RecibirRecompensa(AdsType type) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ChooseSize(int players);
    void ShowCash(std::int32_t cash);
    void MostrarBotonFacebook();
    // After a log-out: the avatar in the photo's place, and the login button back.
    void MostrarSesionCerrada();

    profile::Subscription cashChanged_;
    profile::Subscription doubleStars_;
    profile::Subscription kitEquipped_;
    std::optional<int> previousFrameRate_;
};

}  // namespace shell
