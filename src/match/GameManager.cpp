/*
 * Runs a match from the loading of its scene to its result screen: it creates the bots, places
 * both sides, kicks off, counts goals and seconds, and drives the user's skill buttons. Awake
 * decides whether this is the tutorial and makes the bots, and SimulateSetup then finds the
 * players and prepares the first kick-off. After that a counted goal goes back through Respawn,
 * which starts another kick-off or ends the match. These paths share three flags: gamePaused stops
 * the clock, canScore keeps a goal from counting between kick-offs, and gameEnded keeps the
 * players frozen and the score final.
 */
#include "match/GameManager.hpp"

#include "bots/BotMovementZone.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/ShortText.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiRect.hpp"
#include "match/BallMovement.hpp"
#include "match/CameraController.hpp"
#include "match/CameraControllerPerspective.hpp"
#include "match/MatchServices.hpp"
#include "match/PlayerIndicator.hpp"
#include "match/PlayerMovement.hpp"
#include "match/SkillTable.hpp"
#include "match/SoundManager.hpp"
#include "profile/CelebracionesGol.hpp"
#include "profile/SaturatingAdd.hpp"
#include "profile/ShownName.hpp"
#include "shell/HomeManager.hpp"
#include "sim/Simulation.hpp"
#include "sim/WaitSim.hpp"

namespace match {

namespace {

// Goals of one side that end the match.
constexpr int kGoalsToWin = 3;
// Game seconds the confetti stays after a goal.
constexpr double kConfettiSeconds = 8.0;
// Game seconds from the end of the match to the opening of its result screen.
constexpr double kFinalScreenDelay = 2.0;
constexpr double kTutorialEndDelay = 3.0;
constexpr const char* kRivalSearchScene = "BuscarRival";
constexpr const char* kMatchScene = "Game";

// Scene references may be unset, so a missing object is skipped here instead of at each call.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void SetUsable(engine::Image* image, bool usable) {
    if (image != nullptr) {
        if (auto* button = image->gameObject().GetComponent<engine::Button>()) {
            button->interactable = usable;
        }
    }
}

// Update calls this every frame, so a label that already shows the text is left untouched.
void Write(engine::Label* label, const std::string& text) {
    if (label != nullptr && !engine::SameShortText(label->text, text)) {
        label->text = text;
    }
}

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at every place and
// the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

GameManager::~GameManager() = default;

// The shared pointers are cleared only while they belong to this manager. If the next scene's
// manager has already taken them over in its Awake, they stay.
void GameManager::OnDestroy() {
    // Nothing may reach a manager whose scene has ended.
    if (instance == this) {
        instance = nullptr;
        ball = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Set-up

void GameManager::Awake() {
    // The first match on a device is the tutorial. The mark is written at once, so the tutorial is
    // not offered again even if the user leaves it halfway.
    if (engine::Prefs::GetInt("primeraPartida") <= 0) {
        isTutorial = true;
        engine::Prefs::SetInt("primeraPartida", 1);
        // The chosen number of players is put aside and zero takes its place, so that
        // InstantiateBots makes no bots. FinishTutorial puts the number back.
        numeroJugadores = shell::HomeManager::NumPlayers;
        shell::HomeManager::NumPlayers = 0;
        Show(basicTutorial, false);
        Show(advanceTutorial, true);
    } else {
        isTutorial = false;
        Show(basicTutorial, true);
        Show(advanceTutorial, false);
    }

    instance = this;
    ball = gameObject().scene().FindObjectOfType<BallMovement>(true);

    // The bots must exist before SimulateSetup looks for them to hand out places, and NumPlayers
    // must have its final value by now.
    InstantiateBots();
    SetUserNames();

    MatchServices::BeginGame(shell::HomeManager::NumPlayers);
    MatchServices::LogScreen(kMatchScene);

    const std::int32_t played = profile::SaturatingAdd(engine::Prefs::GetInt("partidoJugado"), 1);
    MatchServices::SetPartidoJugado(played);
    engine::Prefs::SetInt("partidoJugado", played);

    if (shell::HomeManager::dailyChallenge && !isTutorial) {
        gameMaxTime = shell::HomeManager::NumPlayers == 1   ? 30
                      : shell::HomeManager::NumPlayers == 2 ? 25
                                                            : 20;
        // The translated text holds "$$$" where the seconds go, so a challenge against one rival
        // reads 30 there.
        Write(textoReto, ReplaceAll(MatchServices::Translate("ExplicacionReto"), "$$$",
                                    std::to_string(gameMaxTime)));
        Show(popChallenge, true);
    }
}

void GameManager::InstantiateBots() {
    if (!botTemplate.build) {
        return;
    }
    engine::Scene& scene = gameObject().scene();
    auto make = [&](Team team) {
        engine::GameObject& bot = scene.Instantiate(botTemplate);
        if (auto* zone = bot.GetComponent<BotMovementZone>()) {
            zone->team = team;
        }
    };
    // With NumPlayers at 2 this makes two rivals, and the loop below makes one team mate, as the
    // user fills the other place on the left. The daily challenge leaves the user alone, and the
    // tutorial's zero makes nobody.
    for (int i = 0; i < shell::HomeManager::NumPlayers; ++i) {
        make(Team::Right);
    }
    if (!shell::HomeManager::dailyChallenge) {
        for (int i = 0; i < shell::HomeManager::NumPlayers - 1; ++i) {
            make(Team::Left);
        }
    }
}

void GameManager::SetUserNames() {
    std::string userName = profile::ShownName(engine::Prefs::GetString("user_name"));
    // These names are shown as "Player"; the stored name is not changed.
    if (userName == "demo" || userName == "trial" || userName == "beta" || userName == "test") {
        userName = "Player";
    }
    // Divisions count from 1: none below is known (a profile never registered, a kept match
    // that did not keep it), and none is shown rather than a wrong one.
    auto division = [](std::int32_t number) {
        return number >= 1 ? "Div. " + std::to_string(number) : std::string();
    };
    Write(nameLeft, userName);
    Write(divisionLeft, division(MatchServices::GetUserDivision()));
    // The tutorial has no rival to name, nor a division to give one.
    if (!isTutorial) {
        Write(nameRight, profile::ShownName(engine::Prefs::GetString("rival_name")));
        Write(divisionRight, division(engine::Prefs::GetInt("rival_division")));
    }
}

void GameManager::SimulateSetup() {
    MatchServices::OcultarBanner();
    MatchServices::EmpezarPartido();
    // The draw comes before SetRandomSkillName, which shows its result.
    DrawRandomSkill();
    SetSkillName();
    SetRandomSkillName();
    if (!shell::HomeManager::segundaHabilidad && randomSkillImage != nullptr) {
        randomSkillImage->gameObject().SetActive(false);
    }

    Track(goalsLeft);
    Track(goalsRight);
    for (engine::Label** label : {&scoreLeft, &scoreRight, &timer, &nameLeft, &divisionLeft,
                                  &nameRight, &divisionRight, &waitTimer}) {
        TrackReference(*label);
    }
    TrackReference(goalPanel);
    TrackReference(waitPanel);
    TrackReference(instance);

    // Start positions must be set before the kick-off below, which sends the players to them.
    FindPlayersAndGiveStartPositions();

    if (!shell::HomeManager::dailyChallenge || isTutorial) {
        Respawn();
    } else {
        // The challenge does not kick off yet: the match stays paused behind its explanation until
        // Respawn is called.
        gamePaused = true;
        Show(popChallenge, true);
        SetFechaReto();
    }

    leftTeam = CalculateTeamTransforms(Team::Left);
    rightTeam = CalculateTeamTransforms(Team::Right);
    goalsLeft = 0;
    goalsRight = 0;
    gameEnded = false;

    // This needs the player found and the goals at zero: with 0-0 nobody leads, so everyone stands
    // idle instead of celebrating.
    StopAllPlayers();
    // The timer loop ends on gameEnded, so that flag is cleared first.
    StartCoroutine(MatchTimer());

    if (player != nullptr) {
        if (cameraController != nullptr) {
            cameraController->Init(&player->gameObject());
        }
        if (cameraControllerPerspective != nullptr) {
            cameraControllerPerspective->Init(&player->gameObject());
        }
    }
    Show(tutorialCanvas, engine::Prefs::GetInt("user_division_max") < 3);
}

// The second skill is never the equipped one. A draw of 2 means Multiply and any other SuperSpeed,
// and if the user already has that one equipped, Teleport takes its place.
void GameManager::DrawRandomSkill() {
    const int draw = engine::Random::Range(1, 3);
    const int equipped = engine::Prefs::GetInt("player_selected");
    if (draw == 2) {
        randomSkill = equipped == static_cast<int>(SkillType::Multiply) ? SkillType::Teleport
                                                                        : SkillType::Multiply;
    } else {
        randomSkill = equipped == static_cast<int>(SkillType::SuperSpeed) ? SkillType::Teleport
                                                                          : SkillType::SuperSpeed;
    }
}

void GameManager::FindPlayersAndGiveStartPositions() {
    // The user's player is found here already: its start position comes from this step, and the
    // freeze before the first kick-off must reach it.
    player = gameObject().scene().FindObjectOfType<PlayerMovement>(true);
    const int numPlayers = shell::HomeManager::NumPlayers;
    // An index past the end of the list gives null, which the callers below test before using it.
    auto spawn = [](const std::vector<engine::Transform*>& points, std::size_t index) {
        return index < points.size() ? points[index] : nullptr;
    };
    if (player != nullptr) {
        engine::Transform* start = nullptr;
        if (shell::HomeManager::dailyChallenge && !isTutorial) {
            start = dailyRespawn;
        } else {
            // One against one starts from the third point; larger matches and the tutorial, where
            // the number is zero, use the first.
            start = spawn(leftSpawnPoints, numPlayers == 1 ? 2 : 0);
        }
        if (start != nullptr) {
            player->SetStartPos(start);
        }
    }

    const std::vector<BotMovementZone*> bots = Bots();
    if (numPlayers == 1) {
        if (!bots.empty() && spawn(rightSpawnPoints, 2) != nullptr) {
            bots.front()->SetStartPos(rightSpawnPoints[2]);
        }
        return;
    }
    // The user already has the first left point, so the left bots start from the second. In a
    // match of three a side the rivals take points 0, 1 and 2 and the team mates 1 and 2.
    std::size_t nextLeft = 1;
    std::size_t nextRight = 0;
    for (BotMovementZone* bot : bots) {
        std::vector<engine::Transform*>& points =
            bot->IsLeftSide() ? leftSpawnPoints : rightSpawnPoints;
        std::size_t& next = bot->IsLeftSide() ? nextLeft : nextRight;
        // A bot beyond the last point keeps the start position it had.
        if (next < points.size()) {
            bot->SetStartPos(points[next]);
            ++next;
        }
    }
}

std::vector<sim::BodyTransform*> GameManager::CalculateTeamTransforms(Team t) const {
    std::vector<sim::BodyTransform*> team;
    for (BotMovementZone* bot : Bots()) {
        if (bot->IsLeftSide() == (t == Team::Left)) {
            team.push_back(&bot->Transform());
        }
    }
    // The user's player is not a bot, so it is added apart and comes last in the left team.
    if (t == Team::Left) {
        if (PlayerMovement* user = gameObject().scene().FindObjectOfType<PlayerMovement>(true)) {
            team.push_back(&user->Transform());
        }
    }
    return team;
}

// The post lists hold the top post first and the bottom post second. Both getters return null when
// theirs is missing, and CountKick then gives up.
sim::BodyTransform* GameManager::GetTopGoalPost(Team t) const {
    const auto& posts = t == Team::Right ? rightGoalPosts : leftGoalPosts;
    return posts.empty() ? nullptr : posts[0];
}

sim::BodyTransform* GameManager::GetBotGoalPost(Team t) const {
    const auto& posts = t == Team::Right ? rightGoalPosts : leftGoalPosts;
    return posts.size() < 2 ? nullptr : posts[1];
}

// Searching the scene on each tick would be costly, so the list is kept until the scene's contents
// version changes. The reference is to the kept list itself: a call after bots were added or
// removed refills it, so don't add or remove bots while looping over it.
const std::vector<BotMovementZone*>& GameManager::Bots() const {
    const engine::Scene& scene = gameObject().scene();
    if (!botsFound || botsVersion != scene.contentsVersion()) {
        bots = scene.FindObjectsOfType<BotMovementZone>(true);
        botsVersion = scene.contentsVersion();
        botsFound = true;
    }
    return bots;
}

// ---------------------------------------------------------------------------------------------
// Kick-off, goals and the end

void GameManager::Respawn() {
    GameManager* m = instance;
    if (m == nullptr) {
        return;
    }
    // The start of the pause is noted for GetTimePaused. Pausing comes before the checks below, so
    // a match that has ended is paused too.
    m->pauseStartedAt = engine::Time::realtimeSinceStartup();
    m->gamePaused = true;
    m->stats.Restart();
    // An ended match stays frozen behind its result screen: a kick-off would free the players.
    if (m->gameEnded) {
        return;
    }
    // The score must already include the latest goal here, as this test is what ends a match at
    // three goals.
    if (m->goalsLeft >= kGoalsToWin || m->goalsRight >= kGoalsToWin) {
        m->ShowFinalScreen();
        return;
    }
    m->StartRoutine(m->KickOffSequence());
}

namespace {

// What the transform and the body say, for a player whose body its simulation does not hold
// (none, or one that is gone): rare, so kept out of the tick's loop.
[[gnu::cold]] MatchStats::Disc ReadApart(const sim::SimBehaviour& player, Team side) {
    return {player.Id(), side, player.Transform().Position(), player.Body().Radius()};
}

}  // namespace

inline MatchStats::Disc GameManager::DiscOf(const sim::SimBehaviour& player, Team side) const {
    // A body of the player's simulation is read in one go.
    sim::FixedVec2 position;
    sim::Fixed radius;
    // The order of the two tests matters: the simulation is asked for its world only when the
    // player is in it. A body that the world cannot read falls through to the slower way.
    if (player.IsInSimulation() &&
        player.Sim().World().ReadCircle(player.Body().Id(), position, radius)) {
        return {player.Id(), side, position, radius};
    }
    return ReadApart(player, side);
}

void GameManager::SimulateTick() {
    if (!InPlay() || ball == nullptr || !ball->IsInSimulation()) {
        return;
    }
    const MatchStats::Disc ballDisc = DiscOf(*ball, Team::Left);
    // Only the players that may touch the ball are handed on: most are far from it. The loop
    // reads a copy of the ball that nothing else can reach, so that it stays in registers.
    std::vector<MatchStats::Disc>& players = tickDiscs;
    // Clearing keeps the vector's storage, so a tick normally allocates nothing.
    players.clear();
    const auto add = [&players, theBall = ballDisc](const MatchStats::Disc& disc) {
        if (!MatchStats::FarFromTouching(disc, theBall)) {
            players.push_back(disc);
        }
    };
    if (player != nullptr && player->IsInSimulation()) {
        const MatchStats::Disc user = DiscOf(*player, Team::Left);
        // The user's position is reported on each tick in play, even when the user is too far from
        // the ball to be added to the list.
        stats.UserAt(user.position);
        add(user);
    }
    for (const BotMovementZone* bot : Bots()) {
        if (bot->IsInSimulation()) {
            add(DiscOf(*bot, bot->team));
        }
    }
    // The list may be empty: the ball is still observed when nobody is near it.
    stats.Observe(ballDisc, players);
}

void GameManager::CountKick(const sim::SimBehaviour& by, Team side) {
    GameManager* m = instance;
    if (m == nullptr || !m->InPlay() || ball == nullptr) {
        return;
    }
    // The goal the side attacks: the user's side attacks the right one.
    const Team attacked = side == Team::Left ? Team::Right : Team::Left;
    const sim::BodyTransform* top = m->GetTopGoalPost(attacked);
    const sim::BodyTransform* bottom = m->GetBotGoalPost(attacked);
    // A kick is measured against a goal's two posts, so without both of them it is not counted.
    if (top == nullptr || bottom == nullptr) {
        return;
    }
    const MatchStats::Goal goal{top->Position(), bottom->Position(), m->pitchHalfSize.y,
                                m->pitchHalfSize.x};
    m->stats.Kick(m->DiscOf(by, side), ball->Transform().Position(), ball->Body().Velocity(), goal);
}

void GameManager::IrRespawn() {
    Respawn();
}

sim::SimRoutine GameManager::KickOffSequence() {
    // From here until the end of the countdown no goal counts, so a ball still lying in the net
    // cannot score twice.
    canScore = false;
    if (ball != nullptr) {
        ball->Respawn();
    }
    // The first kick-off has nothing to celebrate and waits 0.1 seconds; after a goal the players
    // stay where they are for 3 seconds.
    const bool firstKickOff = goalsLeft == 0 && goalsRight == 0;
    co_await sim::WaitSim{firstKickOff ? sim::Fixed::FromDouble(0.1) : sim::Fixed(3)};
    // The countdown runs beside this routine and is not waited for. After a goal the players go
    // back at 3 seconds, the goal panel closes and the count begins at about 6, and play resumes
    // at about 9.
    StartRoutine(Countdown());
    if (player != nullptr) {
        player->Respawn();
    }
    for (BotMovementZone* bot : Bots()) {
        bot->Respawn();
    }
    co_await sim::WaitSim{3};
    Show(goalPanel, false);
}

sim::SimRoutine GameManager::Countdown() {
    // This wait matches the one at the end of KickOffSequence, so that the numbers appear as the
    // goal panel goes away.
    co_await sim::WaitSim{3};
    Show(waitPanel, true);
    SoundManager::Clock();
    for (const char* count : {"3", "2", "1"}) {
        Write(waitTimer, count);
        co_await sim::WaitSim{1};
    }
    Show(waitPanel, false);
    SoundManager::Referee();
    canScore = true;
    if (player != nullptr) {
        // The user's skill clock is moved on by the length of the pause: after 9 paused seconds a
        // time stamp of 100 becomes 109. This must come before gamePaused is cleared, because
        // GetTimePaused gives 0 from then on.
        player->skillStartedAt += GetTimePaused();
    }
    gameStarted = true;
    gamePaused = false;
    // A match that ended meanwhile keeps everyone frozen.
    if (!gameEnded) {
        CanMoveAllPlayers();
    }
}

// Counts a goal for the rivals, whatever its name suggests: the right side's score goes up.
// AddScoreRight does the same for the user's side.
void GameManager::AddScoreLeft() {
    if (instance != nullptr) {
        instance->CountGoal(Team::Right);
    }
}

void GameManager::AddScoreRight() {
    if (instance != nullptr) {
        instance->CountGoal(Team::Left);
    }
}

void GameManager::CountGoal(Team scorer) {
    // The tutorial ends with a goal whether or not goals count at the moment, so this stands
    // before the canScore test.
    if (isTutorial) {
        StartCoroutine(FinishTutorial());
    }
    // After the end nothing counts any more: the result screen has read the score.
    if (!canScore || gameEnded) {
        return;
    }
    const bool rivals = scorer == Team::Right;
    // One goal of the user wins a stage of the daily challenge.
    const bool challengeWon = !rivals && shell::HomeManager::dailyChallenge && !isTutorial;
    // The two flags are opposites: the first is true after a goal of the rivals, the second after
    // one of the user's side.
    isLastGoalLeft = rivals;
    ultimoGolIzquierda = !rivals;
    if (rivals) {
        ++goalsRight;
        Write(scoreRight, std::to_string(goalsRight));
    } else {
        ++goalsLeft;
        Write(scoreLeft, std::to_string(goalsLeft));
    }
    if (challengeWon) {
        // The match is ended before Respawn runs, which then finds gameEnded set and starts no
        // kick-off.
        ShowFinalScreen();
    }
    // The score has been raised by now, so a third goal ends the match in this call.
    Respawn();

    CelebracionesGol* half = rivals ? halfRival : halfGoal;
    CelebracionesGol* otherHalf = rivals ? halfGoal : halfRival;
    // The other side's half panel may still be active from an earlier goal, so it is hidden before
    // the goal panel opens.
    if (otherHalf != nullptr) {
        otherHalf->gameObject().SetActive(false);
    }
    // The panels must know who scored before they are shown.
    for (CelebracionesGol* piece : {half, FullGoal}) {
        if (piece != nullptr) {
            piece->esRival = rivals;
        }
    }
    Show(goalPanel, true);
    if (rivals) {
        // Matches with NumPlayers at 2 use the half-size panel of the scoring side; all others
        // share the full one.
        ShowCelebration(shell::HomeManager::NumPlayers == 2 ? halfRival : FullGoal);
    }
    Show(rivals ? leftConfeti : rightConfeti, true);
    StartCoroutine(HideConfetti());
    SoundManager::Goal();
    // The copies made by the Multiply skill last until the next counted goal of either side.
    DestroyBotSkill();
    // A won challenge goes straight to its result, so it gets no celebration panel.
    if (!rivals && !challengeWon) {
        ShowCelebration(shell::HomeManager::NumPlayers == 2 ? halfGoal : FullGoal);
    }
}

void GameManager::ShowCelebration(CelebracionesGol* piece) {
    if (piece != nullptr) {
        piece->gameObject().SetActive(true);
    }
}

engine::Routine GameManager::HideConfetti() {
    co_await engine::WaitForSeconds{kConfettiSeconds};
    Show(leftConfeti, false);
    Show(rightConfeti, false);
}

void GameManager::ShowFinalScreen() {
    // The clock, a third goal and a won challenge can all lead here. The guard lets the first one
    // through, so the result is reported once.
    if (gameEnded) {
        return;
    }
    gameEnded = true;
    StartCoroutine(OpenFinalScreen());
    // The goals are final by now, so this call also picks who celebrates.
    StopAllPlayers();
    MatchServices::FinishGame(shell::HomeManager::NumPlayers, goalsLeft, goalsRight);
}

engine::Routine GameManager::OpenFinalScreen() {
    co_await engine::WaitForSeconds{kFinalScreenDelay};
    Show(finalScreen, true);
    Show(mobileTouch, false);
    Show(canvasMarcador, false);
}

// Freezes everyone and lets the side in the lead celebrate: at 2-1 the left side does, and at a
// draw both stand idle.
void GameManager::StopAllPlayers() {
    if (player != nullptr) {
        player->canMove = false;
        player->SetAnimationState(goalsLeft > goalsRight ? AnimationState::Celebrate
                                                         : AnimationState::Idle);
    }
    for (BotMovementZone* bot : Bots()) {
        bot->canMove = false;
        const bool won = bot->IsLeftSide() ? goalsLeft > goalsRight : goalsRight > goalsLeft;
        bot->SetAnimationState(won ? AnimationState::Celebrate : AnimationState::Idle);
    }
}

void GameManager::CanMoveAllPlayers() {
    if (player != nullptr) {
        player->canMove = true;
    }
    for (BotMovementZone* bot : Bots()) {
        bot->canMove = true;
    }
}

// Counts from the latest Respawn and is 0 while play runs. Footballer's cool-down and the end of
// the countdown both rely on it.
float GameManager::GetTimePaused() const {
    return gamePaused ? engine::Time::realtimeSinceStartup() - pauseStartedAt : 0.0F;
}

void GameManager::SetFechaReto() {
    // The date is stored when the challenge opens, not when it is finished.
    engine::Prefs::SetString("challenge_date", engine::LocalDateTime::Now().ToText());
}

void GameManager::ActivaAdvance2() {
    // The second help text takes the first one's place.
    Show(advanceTutorialPart1, false);
    Show(advanceTutorialPart2, true);
}

void GameManager::NextChallenge() {
    // Only the counted seconds go back to zero, which gives the full time again; the score is left
    // alone.
    secondsElapsed = 0;
}

engine::Routine GameManager::FinishTutorial() {
    // Put back before the wait, so the number is right for whatever scene comes next.
    shell::HomeManager::NumPlayers = numeroJugadores;
    co_await engine::WaitForSeconds{kTutorialEndDelay};
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // Without a rival search in this build the next match starts at once.
    scenes.LoadScene(scenes.HasScene(kRivalSearchScene) ? kRivalSearchScene : kMatchScene);
}

// ---------------------------------------------------------------------------------------------
// Skills

void GameManager::SkillPressed() {
    // The equipped skill also needs a use left in stock; RandomSkill has no such test, as the
    // second skill is not counted.
    if (gamePaused || !gameStarted || gameEnded || usosSkill <= 0 || player == nullptr) {
        return;
    }
    PressSkill(false);
}

void GameManager::RandomSkill() {
    if (gamePaused || !gameStarted || gameEnded || player == nullptr) {
        return;
    }
    PressSkill(true);
}

void GameManager::PressSkill(bool second) {
    // A press refused by the cool-down leaves alone which skill the running use is: otherwise
    // the use would end as the other skill and never undo its own effect.
    const bool running = randomSkillPressed;
    // The choice is set before the press, so that it already holds when the player's press
    // handling runs.
    randomSkillPressed = second;
    if (!player->PressSkill()) {
        randomSkillPressed = running;
    }
}

void GameManager::SetSkillName() {
    const SkillTable::Row* row = SkillTable::Find(engine::Prefs::GetInt("player_selected"));
    // A stored value that names no skill is replaced by PushPlayers, and the replacement is stored
    // too, so the name, the stock and the preference agree.
    if (row == nullptr) {
        row = SkillTable::Find(SkillType::PushPlayers);
        engine::Prefs::SetInt("player_selected", static_cast<int>(SkillType::PushPlayers));
    }
    // The stock read here is what SkillPressed tests, so it must be refreshed when the stock
    // changes.
    usosSkill = MatchServices::GetUsosSkill(SkillTable::ItemKey(*row));
    Write(skillName, MatchServices::Translate(row->nameKey) + " x" + std::to_string(usosSkill));
    SetUsable(skillImage, usosSkill > 0);
}

void GameManager::SetRandomSkillName() {
    if (const SkillTable::Row* row = SkillTable::Find(randomSkill)) {
        Write(randomSkillName, MatchServices::Translate(row->nameKey));
    }
}

void GameManager::SetSkillButtonActive() {
    // The name refresh also sets whether the button can be pressed.
    SetSkillName();
}

void GameManager::SetSkillText() {
    // The player must exist; Update checks it before calling.
    const float left = player->GetSkillTimer();
    const auto cooldown = static_cast<float>(player->GetSkillMaxCooldown());
    float fill = 1.0F;
    engine::Color tint = engine::Color::White();
    const bool ready = left <= 0.0F;
    if (ready) {
        // When the cool-down after the second skill is over, its button is hidden instead of being
        // offered again.
        if (randomSkillPressed && randomSkillImage != nullptr) {
            randomSkillImage->gameObject().SetActive(false);
        }
    } else if (player->skillInProgress) {
        tint = engine::Color::FromRgba8(0x5A, 0xEE, 0xFF);
        // While the skill runs, the button fills a little more slowly and is tinted: with a
        // cool-down of 25 and 23 left it shows 2 / 27, about 0.07.
        fill = (cooldown - left) / (cooldown + 2.0F);
    } else {
        // With a cool-down of 25 and 10 seconds left the button is 0.6 full.
        fill = (cooldown - left) / cooldown;
    }
    for (engine::Image* image : {skillImage, randomSkillImage}) {
        if (image != nullptr) {
            image->fillAmount = fill;
            // A ready button keeps its current colour; the tint is set only while the skill runs
            // or cools down.
            if (!ready) {
                image->color = tint;
            }
        }
    }
}

void GameManager::PressSkillButtonsByKey() {
    // Most frames have no new key, so the buttons are not looked up for nothing.
    if (!engine::Engine::Current().input().AnyKeyDown()) {
        return;
    }
    const std::pair<const char*, engine::Image*> keys[] = {{"Q", skillImage},
                                                           {"E", randomSkillImage}};
    for (const auto& [key, image] : keys) {
        if (image != nullptr && engine::Input::GetKeyDown(key)) {
            if (auto* button = image->gameObject().GetComponent<engine::Button>()) {
                // The key works through the button, so a key and a click end in the same handler.
                button->Press();
            }
        }
    }
}

void GameManager::InstantiateBotSkill() {
    if (!botTemplate.build) {
        return;
    }
    engine::Scene& scene = gameObject().scene();
    for (std::size_t i = 0; i < 4; ++i) {
        engine::GameObject& clone = scene.Instantiate(botTemplate);
        auto* bot = clone.GetComponent<BotMovementZone>();
        if (bot == nullptr) {
            // A copy without the bot component could not play and would never reach skillBots, so
            // it is removed at once.
            engine::GameObject::Destroy(clone);
            continue;
        }
        bot->team = Team::Left;
        // The copies are remembered in both lists: skillBots lets DestroyBotSkill find them, and
        // leftTeam makes them team mates.
        skillBots.push_back(&clone);
        leftTeam.push_back(&bot->Transform());
        // With fewer than four points the remaining copies get no start position.
        bot->startPos = i < multiplySpawnPoints.size() ? multiplySpawnPoints[i] : nullptr;
        // Marked before its respawn runs, so that it is placed and released at once.
        bot->skillbot = true;
        // Set up by hand here, because the respawn on the next line needs a bot that is ready.
        bot->SimulateSetup();
        bot->Respawn();
    }
}

void GameManager::DestroyBotSkill() {
    for (engine::GameObject* clone : skillBots) {
        if (auto* indicator = clone->GetComponent<PlayerIndicator>()) {
            indicator->SetEnabled(false);
            if (indicator->m_icon != nullptr) {
                // The marker's icon is an object of its own, so it is destroyed separately from
                // the copy.
                engine::GameObject::Destroy(indicator->m_icon->gameObject());
            }
        }
        if (auto* bot = clone->GetComponent<BotMovementZone>()) {
            // The team list holds plain pointers, so the copy's entry must go before the copy
            // does.
            std::erase(leftTeam, &bot->Transform());
            // A zone claimed by a clone would stay closed to everyone else.
            bot->SetZone(nullptr);
            bot->Destroy();
        }
        engine::GameObject::Destroy(*clone);
    }
    // Goals call this whether or not copies exist; the emptied list makes the next call do
    // nothing.
    skillBots.clear();
}

// ---------------------------------------------------------------------------------------------
// Clock and frame updates

engine::Routine GameManager::MatchTimer() {
    do {
        // The pause is tested once at the end of each second, so a second that was partly paused
        // counts in full or not at all.
        co_await engine::WaitForSeconds{1.0};
        if (!gamePaused) {
            ++secondsElapsed;
        }
    } while (!gameEnded);
}

// 65 seconds give "1:05" and 9 give "0:09". The number must not be negative, which UpdateClock
// makes sure of.
std::string GameManager::FormatClock(int secondsLeft) {
    const int seconds = secondsLeft % 60;
    return std::to_string(secondsLeft / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

void GameManager::UpdateClock() {
    const int left = gameMaxTime - secondsElapsed;
    // Zero is still shown, so with a limit of 30 the clock reads 0:00 at second 30 and the match
    // ends when 31 is counted. It cannot end this way before the first countdown is over.
    if (left >= 0) {
        Write(timer, clockText.Of(left, FormatClock));
    } else if (!gameEnded && gameStarted) {
        ShowFinalScreen();
    }
}

void GameManager::Start() {
    StartCoroutine(MarkRivalLead());
}

engine::Routine GameManager::MarkRivalLead() {
    // The second's wait gives SimulateSetup time to fill the right team; in the tutorial that team
    // is empty and nothing is marked.
    co_await engine::WaitForSeconds{1.0};
    if (rightTeam.empty()) {
        co_return;
    }
    for (BotMovementZone* bot : Bots()) {
        // The lead is the first bot of the right team, recognised by the address of its transform.
        if (&bot->Transform() == rightTeam.front()) {
            bot->principal = true;
            // The rivals have a skill in store from now on.
            Show(skillRivalDisponible, true);
        }
    }
}

const std::string& GameManager::NumberText::Of(int number, std::string (*format)(int)) {
    // The text is formatted again only when the number changes. The known flag covers the first
    // call, when the stored value could equal the number by chance. One object must always be
    // given the same format, since a change of format is not noticed.
    if (!known || number != value) {
        value = number;
        text = format(number);
        known = true;
    }
    return text;
}

void GameManager::Update() {
    const auto decimal = [](int n) { return std::to_string(n); };
    // The score labels are written from the goals each frame, so they also follow a reset that
    // does not go through CountGoal.
    Write(scoreLeft, scoreLeftText.Of(goalsLeft, decimal));
    Write(scoreRight, scoreRightText.Of(goalsRight, decimal));
    UpdateClock();
    // Both calls below use the player without testing it or lead to skill presses, so they wait
    // until SimulateSetup has found one.
    if (player != nullptr) {
        PressSkillButtonsByKey();
        SetSkillText();
    }
}

}  // namespace match
