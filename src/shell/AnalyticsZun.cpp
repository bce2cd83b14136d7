/*
 * Turns what happens in the game into analytics events. The event methods build a name and its
 * parameters and go through Send, which drops the event when no SDK is installed, so callers need
 * no check of their own. Awake subscribes to the profile's cash and division events and starts the
 * two play-time timers; Start checks what the SDK depends on, has it repaired if necessary, and
 * then enables collection and logs the login. Flags in Prefs hold back the one-time events in
 * later sessions.
 */
#include "shell/AnalyticsZun.hpp"

#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "platform/AnalyticsStandardNames.hpp"
#include "profile/ProfileEvents.hpp"

namespace shell {

namespace {

using engine::Prefs;
using platform::AnalyticsParameter;
namespace names = platform::analytics_names;

// Shared by GanaCash and GastaCash, so that earnings and spending are reported under one currency.
constexpr char kCurrencyName[] = "TovenyxCash";

void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) {
    if (const auto sdk = platform::AnalyticsSdk::Installed()) {
        sdk->LogEvent(name, parameters);
    }
}

// One-time events: the flag is stored before the event goes out and is never cleared.
bool FirstTime(const std::string& flag) {
    if (Prefs::GetInt(flag) > 0) {
        return false;
    }
    // A true answer uses up the flag, so the caller has to send its event straight away. The
    // flag's name is a Prefs key: renaming one would let its event go out again for players who
    // already sent it.
    Prefs::SetInt(flag, 1);
    return true;
}

// Only the 3-a-side matches are told apart; every other size reports as 2-a-side.
std::string SizeName(int numPlayers) {
    return numPlayers == 3 ? "3vs3" : "2vs2";
}

}  // namespace

AnalyticsZun* AnalyticsZun::instance = nullptr;

void AnalyticsZun::LogScreen(const std::string& screen) {
    if (const auto sdk = platform::AnalyticsSdk::Installed()) {
        sdk->SetCurrentScreen(screen, screen);
    }
    Send(screen);
}

void AnalyticsZun::BeginGame(int numPlayers) {
    // Called for each match; its flag lets only the first through, ahead of the ordinary event.
    First_game_Began();
    Send("Game_Begin_Game_" + SizeName(numPlayers));
}

void AnalyticsZun::First_game_Began() {
    if (FirstTime("First_game_Began")) {
        Send("Onboarding_First_game_Began");
    }
}

void AnalyticsZun::FinishGame(int numPlayers, int goalsLeft, int goalsRight) {
    First_game_Finished(goalsLeft, goalsRight);
    // Told from the left side's point of view: a 3-a-side match ending 2 to 1 is sent as
    // "Game_Game_3vs3_Won", and 1 to 1 as "Game_Game_3vs3_Draw".
    const char* outcome = goalsLeft > goalsRight    ? "Won"
                          : goalsLeft == goalsRight ? "Draw"
                                                    : "Lost";
    Send("Game_Game_" + SizeName(numPlayers) + "_" + outcome);
}

void AnalyticsZun::First_game_Finished(int goalsLeft, int goalsRight) {
    if (!FirstTime("First_game_Finished")) {
        return;
    }
    Send("Onboarding_First_game_Finished");
    // 1 for a win of the left side, 0 for a draw, -1 for a defeat; a first match lost 0 to 3 sends
    // -1.
    const std::int64_t result = goalsLeft > goalsRight ? 1 : goalsLeft == goalsRight ? 0 : -1;
    Send("Onboarding_First_game_Result", {{"Result", result}});
}

void AnalyticsZun::PartidoNoAcabado() {
    Send("Game_Match_NotFinished");
}

void AnalyticsZun::UseSkill() {
    // The player goes out as text here, while Event_Unlock_Player sends a whole number under the
    // same parameter name.
    Send("Game_Use_Skill", {{"Player", std::to_string(Prefs::GetInt("player_selected"))}});
}

void AnalyticsZun::VideoVisto() {
    Send("VIDEO_VISTO");
}

void AnalyticsZun::Win_Reward_SlotMachine(const std::string& reward) {
    Send("SlotMachine_Win_Reward", {{"Reward", reward}});
}

void AnalyticsZun::TiradaSinPremio() {
    Send("Tirada_sin_premio");
}

void AnalyticsZun::Event_Division_up(int division) {
    Send("Achievement_Division_up", {{"Division_Number", std::int64_t{division}}});
}

void AnalyticsZun::Event_Unlock_Player(int player) {
    // One flag per player: unlocking player 4 sets "player_4", so a repeated call for 4 sends
    // nothing while player 5 is still reported.
    if (FirstTime("player_" + std::to_string(player))) {
        Send("Achievement_Unlock_Player", {{"Player", std::int64_t{player}}});
    }
}

void AnalyticsZun::Teammate_improvement() {
    Send("Teammate_improvement");
}

void AnalyticsZun::Teammate_improvement_video() {
    Send("Teammate_improvement_video");
}

void AnalyticsZun::GanaCash(std::int64_t amount) {
    Send(names::kEventEarnVirtualCurrency,
         {{names::kParameterValue, amount},
          {names::kParameterVirtualCurrencyName, std::string(kCurrencyName)}});
}

void AnalyticsZun::GastaCash(std::int64_t amount, const std::string& item) {
    Send(names::kEventSpendVirtualCurrency,
         {{names::kParameterItemName, item},
          {names::kParameterValue, amount},
          {names::kParameterVirtualCurrencyName, std::string(kCurrencyName)}});
}

void AnalyticsZun::Sixty_secs_ingame() {
    Send("Onboarding_60_secs_ingame");
}

void AnalyticsZun::oneHundredAndAighty_secs_ingame() {
    Send("Onboarding_180_secs_ingame");
}

void AnalyticsZun::AnalyticsLogin() {
    Send(names::kEventLogin);
}

void AnalyticsZun::Awake() {
    instance = this;
    // The subscriptions stay in profileEvents_ until OnDestroy clears it. The lambdas capture
    // nothing and call static methods, so they hold no pointer to this object.
    profileEvents_.push_back(profile::ProfileEvents::CashEarned().Subscribe(
        [](std::int32_t amount) { GanaCash(amount); }));
    profileEvents_.push_back(profile::ProfileEvents::CashSpent().Subscribe(
        [](std::int32_t amount, const std::string& item) { GastaCash(amount, item); }));
    profileEvents_.push_back(profile::ProfileEvents::DivisionUp().Subscribe(
        [](std::int32_t division) { Event_Division_up(division); }));
    // The timer starts only while its flag is unset, so a player who has already reached the
    // minute does not report it again.
    if (Prefs::GetInt("sesenta") <= 0) {
        StartCoroutine(Espera_Sesenta());
    }
    if (Prefs::GetInt("cientoOchenta") <= 0) {
        StartCoroutine(Espera_CientoOchenta());
    }
    // The timers and subscriptions belong to this object, so it has to outlast the scene it was
    // made in.
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AnalyticsZun::Start() {
    const auto sdk = platform::AnalyticsSdk::Installed();
    if (!sdk) {
        return;
    }
    dependencyStatus_->store(sdk->CheckDependencies());
    // When the dependencies are already in place, setup finishes here, inside Start; the repair
    // below is asked for only otherwise.
    if (dependencyStatus_->load() == platform::DependencyStatus::Available) {
        InitializeAnalytics(*sdk);
        return;
    }
    // The continuation runs on the SDK's thread; the SDK waits for it before it ends, so the
    // plain pointer stays good. It touches only the SDK and the shared status.
    sdk->FixDependenciesAsync([sdk = sdk.get(), status = dependencyStatus_] {
        // Asked again because the end of the repair does not mean that it worked; without an
        // available SDK, collection is not enabled and the status is logged.
        status->store(sdk->CheckDependencies());
        if (status->load() == platform::DependencyStatus::Available) {
            InitializeAnalytics(*sdk);
        } else {
            engine::Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                               platform::ToString(status->load()));
        }
    });
}

void AnalyticsZun::OnDestroy() {
    profileEvents_.clear();
    // Leaves instance alone if a newer object has already put itself there.
    if (instance == this) {
        instance = nullptr;
    }
}

engine::Routine AnalyticsZun::Espera_Sesenta() {
    // The wait begins anew in each session: a player who leaves after 50 seconds has no flag
    // stored and must play the full 60 next time.
    co_await engine::WaitForSeconds{60.0};
    Sixty_secs_ingame();
    Prefs::SetInt("sesenta", 1);
}

engine::Routine AnalyticsZun::Espera_CientoOchenta() {
    // Runs beside the 60-second timer, not after it: when both start in the same Awake, this event
    // follows the other by about 120 seconds.
    co_await engine::WaitForSeconds{180.0};
    oneHundredAndAighty_secs_ingame();
    // Stored only once the event has been sent, the reverse of FirstTime, so an interrupted wait
    // does not use up the event.
    Prefs::SetInt("cientoOchenta", 1);
}

// Called from Start or from the repair's continuation, which has no object at hand, so it must not
// need this object's members.
void AnalyticsZun::InitializeAnalytics(platform::AnalyticsSdk& sdk) {
    // Switched on first, so that the login event at the end is sent with collection already
    // enabled.
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetUserProperty(platform::analytics_names::kUserPropertySignUpMethod,
                        engine::Application::deviceUniqueIdentifier());
    AnalyticsLogin();
}

}  // namespace shell
