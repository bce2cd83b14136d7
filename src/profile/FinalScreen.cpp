/*
 * Settles a finished match and offers what can follow it. Start runs SetStatus once, which caps
 * the score, branches into Win, Draw or Lose to pay and pose, and then prints the resulting cash
 * and stars. From there the buttons drive everything: a video is requested through ShowVideo, and
 * its reward comes back through RecibirRecompensa while the component is enabled. The outcome
 * isn't stored but worked out again from the GameManager's goals, so the score must stay as
 * SetStatus left it. The daily challenge lives in static members of HomeManager, which the next
 * scene reads after a load.
 */
#include "profile/FinalScreen.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/SceneManager.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Light.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "match/GameManager.hpp"
#include "match/SoundManager.hpp"
#include "platform/GamesServiceSdk.hpp"
#include "platform/Settings.hpp"
#include "profile/Bailes.hpp"
#include "profile/CareerStats.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ProgressionHelper.hpp"
#include "profile/ScreenParts.hpp"
#include "profile/ShownName.hpp"
#include "shell/AdsZun.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18N.hpp"

namespace profile {

namespace {

// Goals of one side that end a match; a score above it (a goal that slipped in at the end)
// counts as this many.
constexpr int kMaxGoals = 3;
// The stage of the daily challenge with the most players a side; winning it ends the challenge.
constexpr int kLastChallengeStage = 3;
// Cash a won challenge stage pays besides the win itself, and again for its video.
constexpr std::int32_t kChallengeCash = 5;
// Stars a defeat takes while the day's cap allows.
constexpr int kStarsPerDefeat = 5;

std::string Text(const std::string& key) {
    return shell::I18N::Text(key);
}

// "You won 10 stars": the two halves of a translation around a number.
std::string PointsLine(const std::string& before, int points, const std::string& after) {
    return Text(before) + " " + std::to_string(points) + " " + Text(after);
}

// Returns one of its own arguments by reference, so both must outlive the call; the strings passed
// in this file have namespace scope.
const std::string& EitherOf(const std::string& a, const std::string& b) {
    return engine::Random::Range(0, 2) == 0 ? a : b;
}

// A state the characters cannot play (no dance equipped yet, or a name from an older game)
// falls back to the first dance rather than leaving them standing.
void Pose(engine::Animator* animator, const std::string& state) {
    // Play does the work inside the condition: true means the state is already running and nothing
    // is left to do.
    if (animator == nullptr || animator->Play(state)) {
        return;
    }
    if (Bailes::instance != nullptr) {
        if (const Bailes::Clip* clip = Bailes::instance->GetBailebyName(state)) {
            animator->Play(clip->name);
        }
    }
}

// State names handed to Pose exactly as spelled, capitals included. A name the animator doesn't
// have raises no error; Pose goes on to look for a dance instead.
const std::string kPerder1 = "perder1";
const std::string kPerder2 = "Perder2";
const std::string kEmpate1 = "empate1cansao";
const std::string kEmpate2 = "empate2";

}  // namespace

// Fills the list that Lose picks the rival's dance from, replacing whatever it held.
void FinalScreen::Awake() {
    bailesNombres.assign(Bailes::kCelebrationStates.begin(), Bailes::kCelebrationStates.end());
}

// The list covers the rewards handled in RecibirRecompensa. The video of RecuperaCash asks for
// REWARD, which is left out on purpose of being handled here: its payment doesn't pass through
// this class.
void FinalScreen::OnEnable() {
    shell::AdsZun::RegisterReceiver(
        *this, {shell::AdsType::DOBLAR, shell::AdsType::RETO, shell::AdsType::VIDEOCONTINUAR});
}

void FinalScreen::OnDisable() {
    shell::AdsZun::UnregisterReceiver(*this);
}

void FinalScreen::RecibirRecompensa(shell::AdsType type) {
    switch (type) {
        case shell::AdsType::DOBLAR:
            GoHomeDoblarRecompensa();
            return;
        case shell::AdsType::RETO:
            ReintentarRetoCallback();
            return;
        case shell::AdsType::VIDEOCONTINUAR:
            VideoContinuar();
            return;
        default:
            return;
    }
}

// The order matters. dobleExp is read first because Win and Draw spend a match of double stars,
// and they still need the answer afterwards for the points line. The goals are read after
// SetStatus, so they are already capped: with 40 goals stored and a final 4 - 1, the score becomes
// 3 - 1 and the new total is 43.
void FinalScreen::Start() {
    dobleExp = ElementosDelUsuario::GetDobleExperiencia() > 0;
    SetStatus();
    match::GameManager* manager = match::GameManager::instance;
    const int goals = manager != nullptr ? manager->goalsLeft : 0;
    const int numGoles = engine::Prefs::GetInt(PrefsKeys::kGolesTotales) + goals;
    ReportarPuntuaciones(numGoles);
    engine::Prefs::SetInt(PrefsKeys::kGolesTotales, numGoles);
    if (manager != nullptr && manager->luzPrincipal != nullptr) {
        manager->luzPrincipal->intensity = 1.0F;
    }
}

bool FinalScreen::IsWin() const {
    const match::GameManager* manager = match::GameManager::instance;
    return manager != nullptr && manager->goalsLeft > manager->goalsRight;
}

// Without a GameManager the result counts as a draw, so IsWin and IsDraw never leave SetStatus to
// treat a missing match as a defeat.
bool FinalScreen::IsDraw() const {
    const match::GameManager* manager = match::GameManager::instance;
    return manager == nullptr || manager->goalsLeft == manager->goalsRight;
}

void FinalScreen::SetStatus() {
    ElementosDelUsuario::TerminarPartido();
    ScreenParts::Show(CanvasGol, false);
    ScreenParts::Show(CanvasMarcador, false);
    match::GameManager* manager = match::GameManager::instance;
    if (manager != nullptr) {
        if (manager->timer != nullptr) {
            ScreenParts::Write(tiempo, manager->timer->text);
        }
        // The cap is written back into the GameManager before anyone else uses the score, so the
        // scoreboard text, the career record, the outcome and the goal total in Start all see the
        // same numbers.
        manager->goalsLeft = std::min(manager->goalsLeft, kMaxGoals);
        manager->goalsRight = std::min(manager->goalsRight, kMaxGoals);
        ScreenParts::Write(marcador, std::to_string(manager->goalsLeft) + " - " +
                                         std::to_string(manager->goalsRight));
        ShowStatistics(*manager);
        // A tutorial match leaves the career record untouched.
        if (!manager->isTutorial) {
            CareerStats::Record(manager->goalsLeft, manager->goalsRight);
        }
    }
    ScreenParts::Show(skillObj, false);
    ScreenParts::Show(LeftConfettiObj, false);
    ScreenParts::Show(RightConfettiObj, false);
    ScreenParts::Write(nombreIzquierda, ShownName(engine::Prefs::GetString(PrefsKeys::kUserName)));
    ScreenParts::Write(nombreDerecha, ShownName(engine::Prefs::GetString(PrefsKeys::kRivalName)));
    // Nobody plays on the right in the tutorial, and no rival was met before it: a result it
    // comes to (its clock ran out) shows no stranger without a name standing there.
    const bool rivalPlayed = manager == nullptr || !manager->isTutorial;
    if (rivalAnimator != nullptr) {
        ScreenParts::Show(&rivalAnimator->gameObject(), rivalPlayed);
    }
    ScreenParts::Show(nombreDerecha != nullptr ? &nombreDerecha->gameObject() : nullptr,
                      rivalPlayed);

    const bool daily = shell::HomeManager::dailyChallenge;
    // Has to be taken before the outcome is paid, since the cash shown is the difference: 50
    // before and 55 after gives "5".
    const std::int32_t cashBefore = ElementosDelUsuario::GetCash();
    if (IsWin()) {
        Win(daily);
    } else if (IsDraw()) {
        Draw(daily);
    } else {
        Lose(daily);
    }
    // The cash the result paid or took, every part of it: double experience and double cash pay
    // twice, a stage of the challenge pays its own bonus, and a defeat takes nothing from none.
    ScreenParts::Write(cashText, std::to_string(ElementosDelUsuario::GetCash() - cashBefore));
    // Comes last so that the division and the bar include the stars just won or lost.
    ShowProgress();
}

void FinalScreen::ShowStatistics(const match::GameManager& manager) {
    using match::Team;
    const match::MatchStats& stats = manager.stats;
    const auto both = [](const std::string& key, const std::string& left,
                         const std::string& right) {
        return Text(key) + "  " + left + " - " + right;
    };
    // The pointer to member names the counter once and reads it from both sides, so the two
    // numbers can't come from different statistics. With 7 and 4 shots the line ends in "7 - 4".
    const auto count = [&stats, &both](const std::string& key,
                                       int match::MatchStats::Side::*field) {
        return both(key, std::to_string(stats.Of(Team::Left).*field),
                    std::to_string(stats.Of(Team::Right).*field));
    };
    ScreenParts::Write(shotsText, count("stats_shots", &match::MatchStats::Side::shots));
    ScreenParts::Write(shotsOnGoalText,
                       count("stats_shots_on_goal", &match::MatchStats::Side::shotsOnGoal));
    ScreenParts::Write(passesText, count("stats_passes", &match::MatchStats::Side::passes));
    ScreenParts::Write(
        possessionText,
        both("stats_possession", std::to_string(stats.PossessionPercent(Team::Left)) + "%",
             std::to_string(stats.PossessionPercent(Team::Right)) + "%"));
    // Unlike the other lines this one covers the user alone, in whole metres rounded down: 812.9
    // shows as 812 m.
    ScreenParts::Write(distanceText, Text("stats_distance") + "  " +
                                         std::to_string(stats.UserDistance().FloorToInt()) + " m");
}

// Pays and shows a victory. In the daily challenge, stages 1 and 2 swap the continue button for
// the next-stage one; stage 3 keeps the former because no stage follows.
void FinalScreen::Win(bool daily) {
    if (daily && shell::HomeManager::NumPlayers < kLastChallengeStage) {
        ScreenParts::Show(continuar, false);
        ScreenParts::Show(siguienteReto, true);
    }
    // Double stars are paid by running WinGame a second time, here and again below, so anything
    // else WinGame does also happens twice.
    if (dobleExp) {
        ProgressionHelper::WinGame();
        ElementosDelUsuario::SetDobleExperiencia(-1);
    }
    ScreenParts::Show(doblarRecompensa, true);
    ScreenParts::Show(recuperaCash, false);
    ProgressionHelper::WinGame();
    if (bgImage != nullptr) {
        bgImage->sprite = winBg;
    }
    // A challenge win pays its fixed bonus and leaves the double-cash matches unspent; only an
    // ordinary win draws on them, for 2 extra.
    if (daily) {
        ElementosDelUsuario::SumaCash(kChallengeCash);
    } else if (ElementosDelUsuario::GetDobleCash() >= 1) {
        ElementosDelUsuario::SetDobleCash(-1);
        ElementosDelUsuario::SumaCash(2);
    }
    ScreenParts::Write(victoryText, Text("victory"));
    ScreenParts::Write(DerrotaTextDerecha, Text("defeat"));
    ShowTitles({victoryText, DerrotaTextDerecha});
    // The 20 and 10 are literals, not read back from ProgressionHelper, so they have to be kept in
    // step with what WinGame pays.
    ScreenParts::Write(pointsText,
                       PointsLine("you_won_points_1", dobleExp ? 20 : 10, "you_won_points_2"));
    ScreenParts::Show(LeftConfettiObj, true);
    match::SoundManager::Win();
    Pose(usuarioAnimator, ElementosDelUsuario::BaileEquipadoName());
    Pose(rivalAnimator, EitherOf(kPerder1, kPerder2));
}

void FinalScreen::Draw(bool daily) {
    if (dobleExp) {
        ProgressionHelper::DrawGame();
        ElementosDelUsuario::SetDobleExperiencia(-1);
    }
    // A drawn stage of the challenge is a stage not won: it can only be tried again.
    ScreenParts::Show(doblarRecompensa, !daily);
    ScreenParts::Show(reintentar, daily);
    ScreenParts::Show(recuperaCash, false);
    match::SoundManager::Tie();
    ProgressionHelper::DrawGame();
    if (bgImage != nullptr) {
        bgImage->sprite = empateBg;
    }
    ScreenParts::Write(empateText, Text("draw"));
    // In a challenge only the text changes to the lost stage; DrawGame above has run all the same.
    ScreenParts::Write(
        pointsText, daily ? Text("RetoPerdido")
                          : PointsLine("you_won_points_1", dobleExp ? 10 : 5, "you_won_points_2"));
    if (!daily && ElementosDelUsuario::GetDobleCash() >= 1) {
        ElementosDelUsuario::SetDobleCash(-1);
        ElementosDelUsuario::SumaCash(1);
    }
    ShowTitles({empateText});
    Pose(usuarioAnimator, EitherOf(kEmpate1, kEmpate2));
    Pose(rivalAnimator, EitherOf(kEmpate1, kEmpate2));
}

// Has to read the day and its loss counter before LoseGame, which doesn't report whether it took
// anything.
void FinalScreen::Lose(bool daily) {
    // Whether this defeat took stars shows in the day's loss counter, which counts only the
    // defeats that may take them.
    const std::string dayBefore = engine::Prefs::GetString(PrefsKeys::kHoy);
    const std::int32_t lossesBefore = engine::Prefs::GetInt(PrefsKeys::kPuntosPerdidosHoy);
    ProgressionHelper::LoseGame();
    // The counter alone isn't enough. If it stood at 1 from an earlier day and starts over to
    // reach 1 today, the two values match, and only the changed day shows that stars were taken.
    // With the same day and counter, the line says 0 stars.
    const bool tookStars = engine::Prefs::GetString(PrefsKeys::kHoy) != dayBefore ||
                           engine::Prefs::GetInt(PrefsKeys::kPuntosPerdidosHoy) != lossesBefore;
    ScreenParts::Show(doblarRecompensa, false);
    ScreenParts::Show(recuperaCash, true);
    if (bgImage != nullptr) {
        bgImage->sprite = loseBg;
    }
    ScreenParts::Write(DerrotaText, Text("defeat"));
    ScreenParts::Write(victoryTextDerecha, Text("victory"));
    ShowTitles({DerrotaText, victoryTextDerecha});
    if (daily) {
        ScreenParts::Write(pointsText, Text("RetoPerdido"));
        ScreenParts::Show(reintentar, true);
    } else {
        ScreenParts::Write(
            pointsText,
            PointsLine("you_lost_points_1", tookStars ? kStarsPerDefeat : 0, "you_lost_points_2"));
    }
    match::SoundManager::Lose();
    ScreenParts::Show(RightConfettiObj, true);
    // An empty list would leave no valid index, so the rival then keeps its current pose. The
    // index also relies on Range leaving out its upper bound.
    if (!bailesNombres.empty()) {
        const int dance = engine::Random::Range(0, static_cast<int>(bailesNombres.size()));
        Pose(rivalAnimator, bailesNombres[static_cast<std::size_t>(dance)]);
    }
    Pose(usuarioAnimator, EitherOf(kPerder1, kPerder2));
}

// Goes through all five titles, not just the given ones, so one left visible by the scene is
// switched off. Labels are matched by pointer, and an absent one is skipped even if it appears in
// the list.
void FinalScreen::ShowTitles(std::initializer_list<engine::Label*> shown) {
    for (engine::Label* title :
         {victoryText, DerrotaText, empateText, victoryTextDerecha, DerrotaTextDerecha}) {
        if (title != nullptr) {
            title->gameObject().SetActive(std::find(shown.begin(), shown.end(), title) !=
                                          shown.end());
        }
    }
}

void FinalScreen::ShowProgress() {
    ScreenParts::Write(userNametext, ShownName(engine::Prefs::GetString(PrefsKeys::kUserName)));
    ScreenParts::Write(divisionText, Text("div_short") + " " +
                                         std::to_string(ProgressionHelper::GetUserDivision()));
    const std::int32_t stars = ProgressionHelper::GetUserStars();
    const std::int32_t needed = ProgressionHelper::GetNextDivisionStars();
    ScreenParts::Write(progressBarText, std::to_string(stars) + "/" + std::to_string(needed));
    // A division that needs no stars would mean dividing by zero, so the slider then stays where
    // it is. The casts keep the fraction: 30 of 120 stars gives 0.25, where integers would give 0.
    if (slide != nullptr && needed > 0) {
        slide->SetValue(static_cast<float>(stars) / static_cast<float>(needed));
    }
}

// Sends the running total over all matches, not the goals of this one. With no games service
// installed nothing is sent, while Start still stores the total.
void FinalScreen::ReportarPuntuaciones(int numGoles) {
    if (const auto games = platform::GamesServiceSdk::Installed()) {
        games->ReportScore(platform::Settings::Current().goalsLeaderboardId, numGoles);
    }
}

void FinalScreen::DoblarRecompensa() {
    ShowVideo(kPlacementDoblar, shell::AdsType::DOBLAR);
    shell::HomeManager::NoInterstitial = true;
}

// Pays the result a second time and, despite its name, stays on this screen. The button is hidden
// after a defeat and after a drawn challenge stage, so the first branch follows a won stage and
// the last one an ordinary draw. Hiding the button at the end keeps the reward from being
// requested again.
void FinalScreen::GoHomeDoblarRecompensa() {
    if (shell::HomeManager::dailyChallenge) {
        ElementosDelUsuario::SumaCash(kChallengeCash);
    } else if (IsWin()) {
        ElementosDelUsuario::SumaCash(2);
        ProgressionHelper::WinGame();
    } else {
        ElementosDelUsuario::SumaCash(1);
        ProgressionHelper::DrawGame();
    }
    ScreenParts::Show(doblarRecompensa, false);
}

// The button goes away before the video is requested, so it can be asked for once per defeat.
void FinalScreen::RecuperaCash() {
    ScreenParts::Show(recuperaCash, false);
    ShowVideo(kPlacementRecuperarCash, shell::AdsType::REWARD);
    shell::HomeManager::NoInterstitial = true;
}

void FinalScreen::ReintentarReto() {
    ShowVideo(kPlacementReto, shell::AdsType::RETO);
}

// The stage number is left alone, so the match scene loads the same stage again.
void FinalScreen::ReintentarRetoCallback() {
    Load(kMatchScene);
}

// The static counter must go up before the load, as it carries the stage into the new scene. Win
// shows this button only below stage 3, which keeps the number from passing the last stage.
void FinalScreen::ContinuarReto() {
    ++shell::HomeManager::NumPlayers;
    Load(kMatchScene);
}

void FinalScreen::GoHome() {
    Load(kHomeScene);
}

void FinalScreen::VideoContinuar() {
    GoHome();
}

// Without an AdsZun instance the request is dropped silently and no reward follows; a retry, for
// instance, then doesn't start.
void FinalScreen::ShowVideo(const char* placement, shell::AdsType type) {
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->ShowAd(placement, type);
    }
}

void FinalScreen::Load(const std::string& scene) {
    engine::Engine::Current().scenes().LoadScene(scene);
}

}  // namespace profile
