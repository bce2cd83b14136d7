#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Prefab.hpp"
#include "engine/Routine.hpp"
#include "match/MatchBehaviour.hpp"
#include "match/MatchStats.hpp"
#include "match/SkillType.hpp"
#include "match/Team.hpp"
#include "sim/BodyTransform.hpp"
#include "sim/SimRoutine.hpp"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Label;
class Light;
class Transform;
}  // namespace engine

namespace profile {
class CelebracionesGol;
}

namespace match {

class BallMovement;
class BotMovementZone;
class CameraController;
class CameraControllerPerspective;
class PlayerMovement;
using profile::CelebracionesGol;

// The match of the "Game" scene: set-up (tutorial test, computer players, scoreboard, challenge
// time limit, start positions, team lists), the kick-off and goal sequences, the clock and the
// end. Every other piece of the match reaches it through `instance`.
//
// Clocks: the kick-off sequence and its countdown run in simulated time; the match clock, the
// confetti, the delay before the result screen and the end of the tutorial in game time; pauses
// are measured in real time.
class GameManager : public MatchBehaviour {
  public:
    static inline GameManager* instance = nullptr;
    static inline BallMovement* ball = nullptr;

    // --- Scene references (set by the scene builder) ---
    engine::Label* scoreLeft = nullptr;
    engine::Label* scoreRight = nullptr;
    engine::Label* timer = nullptr;
    engine::Label* nameLeft = nullptr;
    engine::Label* nameRight = nullptr;
    engine::Label* divisionLeft = nullptr;
    engine::Label* divisionRight = nullptr;
    engine::GameObject* canvasMarcador = nullptr;
    engine::Prefab botTemplate;
    engine::GameObject* goalPanel = nullptr;
    engine::GameObject* waitPanel = nullptr;
    engine::Label* waitTimer = nullptr;
    CelebracionesGol* halfGoal = nullptr;
    CelebracionesGol* FullGoal = nullptr;
    CelebracionesGol* halfRival = nullptr;
    sim::BodyTransform* leftGoal = nullptr;
    sim::BodyTransform* rightGoal = nullptr;
    std::vector<engine::Transform*> leftSpawnPoints;
    std::vector<engine::Transform*> rightSpawnPoints;
    std::vector<engine::Transform*> multiplySpawnPoints;
    engine::Transform* dailyRespawn = nullptr;
    engine::Transform* centerOfField = nullptr;
    sim::BodyTransform* leftBotCorner = nullptr;
    sim::BodyTransform* rightBotCorner = nullptr;
    // Element 0 is the top post, element 1 the bottom one.
    std::vector<sim::BodyTransform*> leftGoalPosts;
    std::vector<sim::BodyTransform*> rightGoalPosts;
    engine::GameObject* finalScreen = nullptr;
    engine::GameObject* mobileTouch = nullptr;
    engine::GameObject* leftConfeti = nullptr;
    engine::GameObject* rightConfeti = nullptr;
    engine::Image* skillImage = nullptr;
    engine::Image* randomSkillImage = nullptr;
    engine::Label* skillName = nullptr;
    engine::Label* randomSkillName = nullptr;
    CameraController* cameraController = nullptr;
    CameraControllerPerspective* cameraControllerPerspective = nullptr;
    engine::Canvas* canvasUI = nullptr;
    engine::GameObject* tutorialCanvas = nullptr;
    engine::GameObject* basicTutorial = nullptr;
    engine::GameObject* advanceTutorial = nullptr;
    engine::GameObject* advanceTutorialPart1 = nullptr;
    engine::GameObject* advanceTutorialPart2 = nullptr;
    engine::GameObject* skillRivalDisponible = nullptr;
    engine::GameObject* skillRivallUsada = nullptr;
    engine::Light* luzPrincipal = nullptr;
    engine::GameObject* popChallenge = nullptr;
    engine::Label* textoReto = nullptr;

    // --- Match state ---
    int goalsLeft = 0;
    int goalsRight = 0;
    int gameMaxTime = 120;
    int secondsElapsed = 0;
    bool gameStarted = false;
    bool gamePaused = false;
    bool gameEnded = false;
    bool canScore = true;
    float pauseStartedAt = 0.0F;
    bool isLastGoalLeft = false;
    bool ultimoGolIzquierda = false;
    PlayerMovement* player = nullptr;
    int usosSkill = 0;
    SkillType randomSkill = SkillType::None;
    bool randomSkillPressed = false;
    std::vector<engine::GameObject*> skillBots;
    bool isTutorial = false;
    int numeroJugadores = 2;
    std::vector<sim::BodyTransform*> leftTeam;
    std::vector<sim::BodyTransform*> rightTeam;
    // Counted while the ball is in play; read by the result screen.
    MatchStats stats;
    // Half the pitch's length and width: how far a shot may come from, and the end line it aims at.
    sim::FixedVec2 pitchHalfSize;

    ~GameManager() override;

    // --- Team lists and goal geometry ---
    // Asked for many times a tick by every computer player: inline.
    std::vector<sim::BodyTransform*>& GetTeamTransforms(Team t) {
        return t == Team::Right ? rightTeam : leftTeam;
    }
    sim::BodyTransform* GetTopGoalPost(Team t) const;
    sim::BodyTransform* GetBotGoalPost(Team t) const;
    std::vector<sim::BodyTransform*> CalculateTeamTransforms(Team t) const;
    void InstantiateBots();
    void SetUserNames();
    void FindPlayersAndGiveStartPositions();

    // --- Flow ---
    // The ball entered the left goal: a goal for the right side.
    static void AddScoreLeft();
    // The ball entered the right goal: a goal for the left side.
    static void AddScoreRight();
    // Pauses; ends the match past two goals of a side, otherwise starts the kick-off sequence.
    static void Respawn();
    // The start control of the daily-challenge pop-up.
    void IrRespawn();
    void ShowFinalScreen();
    void StopAllPlayers();
    void CanMoveAllPlayers();
    // Real seconds since the current pause began; 0 while playing.
    float GetTimePaused() const;
    void SetFechaReto();
    void ActivaAdvance2();
    void NextChallenge();
    // The clock's text for a number of seconds left: "2:00", "1:05", "0:09".
    static std::string FormatClock(int secondsLeft);

    // --- Skills ---
    // The equipped-skill button: ignored while paused, before the first kick-off, after the
    // end and without uses left.
    void SkillPressed();
    // The second-skill button, which spends no use.
    void RandomSkill();
    // The equipped skill's name and uses left on its button, which is usable only with uses.
    void SetSkillName();
    void SetRandomSkillName();
    void SetSkillButtonActive();
    // Both buttons fill up as the shared cool-down runs, tinted while a use lasts.
    void SetSkillText();
    // The four clones of the Multiply skill, and their removal.
    void InstantiateBotSkill();
    void DestroyBotSkill();

    // A player of the given side kicked the ball, which now moves as the kick left it.
    static void CountKick(const sim::SimBehaviour& by, Team side);

    // Every computer player of the scene, in the engine's order.
    // The scene's computer players, the skill's clones among them, found again only when the
    // scene's contents change: the statistics ask for them every tick.
    const std::vector<BotMovementZone*>& Bots() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SimulateSetup() override;
    void SimulateTick() override;

  private:
    void DrawRandomSkill();
    // The user's press of the equipped (false) or the second skill (true).
    void PressSkill(bool second);
    // The keyboard and pad press the skill buttons as a finger would.
    void PressSkillButtonsByKey();
    void CountGoal(Team scorer);
    void ShowCelebration(CelebracionesGol* piece);
    void UpdateClock();
    bool InPlay() const { return gameStarted && !gamePaused && !gameEnded; }
    MatchStats::Disc DiscOf(const sim::SimBehaviour& player, Team side) const;

    sim::SimRoutine KickOffSequence();
    sim::SimRoutine Countdown();
    engine::Routine MatchTimer();
    engine::Routine HideConfetti();
    engine::Routine OpenFinalScreen();
    engine::Routine FinishTutorial();
    engine::Routine MarkRivalLead();

    // A number's text as last formatted: the labels are rewritten every frame, the numbers
    // seldom change.
    struct NumberText {
        int value = 0;
        bool known = false;
        std::string text;
        const std::string& Of(int number, std::string (*format)(int));
    };
    NumberText scoreLeftText;
    NumberText scoreRightText;
    NumberText clockText;

    // The players' discs of the tick, for the statistics; kept to keep its room.
    std::vector<MatchStats::Disc> tickDiscs;

    mutable std::vector<BotMovementZone*> bots;
    mutable std::uint64_t botsVersion = 0;
    mutable bool botsFound = false;
};

}  // namespace match
