#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Sprite.hpp"
#include "shell/AdRewardReceiver.hpp"

namespace engine {
class Animator;
class GameObject;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace match {
class GameManager;
}

namespace profile {

// The result panel of the "Game" scene. The match shows it two seconds after the end; on its
// first frame it decides win, draw or defeat from the score, pays stars and cash, records that
// the match ended, adds the goals to the leaderboard and shows the result with both characters
// posing. Then it waits for the player: double the reward or win back the lost cash by a video,
// go on to the next stage of the daily challenge, retry a stage after a video, or go home. While
// it shows it takes the rewards of the videos it asks for (the cash of a won-back defeat is paid
// by the adverts themselves).
class FinalScreen : public engine::Component, public shell::AdRewardReceiver {
  public:
    static constexpr const char* kPlacementDoblar = "rv_doblerecompensa_finpartido";
    static constexpr const char* kPlacementRecuperarCash = "rv_recuperarcash_perderpartido";
    static constexpr const char* kPlacementReto = "rv_dailychallenge";
    static constexpr const char* kHomeScene = "Home";
    static constexpr const char* kMatchScene = "Game";

    // --- Scene references ---
    engine::Image* bgImage = nullptr;
    std::shared_ptr<const engine::Sprite> winBg;
    std::shared_ptr<const engine::Sprite> loseBg;
    std::shared_ptr<const engine::Sprite> empateBg;
    // The user's side.
    engine::Label* victoryText = nullptr;
    engine::Label* DerrotaText = nullptr;
    engine::Label* empateText = nullptr;
    // The rival's side.
    engine::Label* victoryTextDerecha = nullptr;
    engine::Label* DerrotaTextDerecha = nullptr;
    engine::Label* pointsText = nullptr;
    engine::Label* progressBarText = nullptr;
    engine::Label* divisionText = nullptr;
    engine::Label* userNametext = nullptr;
    engine::Label* nombreIzquierda = nullptr;
    engine::Label* nombreDerecha = nullptr;
    engine::Label* tiempo = nullptr;
    engine::Label* marcador = nullptr;
    engine::Label* cashText = nullptr;
    engine::Slider* slide = nullptr;
    // The match's statistics, the user's side first.
    engine::Label* shotsText = nullptr;
    engine::Label* shotsOnGoalText = nullptr;
    engine::Label* passesText = nullptr;
    engine::Label* possessionText = nullptr;
    engine::Label* distanceText = nullptr;
    // The match's overlays, hidden under the result.
    engine::GameObject* LeftConfettiObj = nullptr;
    engine::GameObject* RightConfettiObj = nullptr;
    engine::GameObject* skillObj = nullptr;
    engine::GameObject* CanvasMarcador = nullptr;
    engine::GameObject* CanvasGol = nullptr;
    // The follow-ups.
    engine::GameObject* doblarRecompensa = nullptr;
    engine::GameObject* recuperaCash = nullptr;
    engine::GameObject* continuar = nullptr;
    engine::GameObject* siguienteReto = nullptr;
    engine::GameObject* reintentar = nullptr;
    engine::Animator* usuarioAnimator = nullptr;
    engine::Animator* rivalAnimator = nullptr;

    // --- State ---
    // The dances the rival may play after beating the user.
    std::vector<std::string> bailesNombres;
    // This result uses up one match of double stars.
    bool dobleExp = false;

    // Evaluation, rewards and display.
    void SetStatus();
    bool IsWin() const;
    bool IsDraw() const;
    // The goal total as the score of the goals leaderboard.
    void ReportarPuntuaciones(int numGoles);

    // The buttons.
    void DoblarRecompensa();
    void RecuperaCash();
    void ReintentarReto();
    void ContinuarReto();
    void GoHome();
    // What the videos pay: the reward once more, another try at the stage, the way home.
    void GoHomeDoblarRecompensa();
    void ReintentarRetoCallback();
    void VideoContinuar();

    void RecibirRecompensa(shell::AdsType type) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void Win(bool daily);
    void Draw(bool daily);
    void Lose(bool daily);
    void ShowProgress();
    void ShowStatistics(const match::GameManager& manager);
    // Shows the given labels and hides the other result titles.
    void ShowTitles(std::initializer_list<engine::Label*> shown);
    static void Load(const std::string& scene);
    static void ShowVideo(const char* placement, shell::AdsType type);
};

}  // namespace profile
