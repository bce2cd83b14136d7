#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "platform/AnalyticsSdk.hpp"
#include "profile/Subscription.hpp"

namespace shell {

// The game's one gateway to analytics: every screen reports its events through the static
// operations here, and the names below are the vocabulary the analytics service sees. The object
// (made in the start-up scene, kept across scenes) also runs the two onboarding timers and brings
// the SDK up. Events go to the installed AnalyticsSdk; with none installed they are dropped.
class AnalyticsZun : public engine::Component {
  public:
    static AnalyticsZun* instance;

    // The SDK's readiness as last checked; written by the SDK's worker thread as well.
    platform::DependencyStatus dependencyStatus() const { return dependencyStatus_->load(); }

    static void LogScreen(const std::string& screen);
    // numPlayers is the players a side of the match (shell::HomeManager::NumPlayers).
    static void BeginGame(int numPlayers);
    static void First_game_Began();
    // The user's side is the left one.
    static void FinishGame(int numPlayers, int goalsLeft, int goalsRight);
    static void First_game_Finished(int goalsLeft, int goalsRight);
    static void PartidoNoAcabado();
    static void UseSkill();
    static void VideoVisto();
    static void Win_Reward_SlotMachine(const std::string& reward);
    static void TiradaSinPremio();
    static void Event_Division_up(int division);
    static void Event_Unlock_Player(int player);
    static void Teammate_improvement();
    static void Teammate_improvement_video();
    static void GanaCash(std::int64_t amount);
    static void GastaCash(std::int64_t amount, const std::string& item);
    static void Sixty_secs_ingame();
    static void oneHundredAndAighty_secs_ingame();
    static void AnalyticsLogin();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Espera_Sesenta();
    engine::Routine Espera_CientoOchenta();
    // Enables collection, names the user and logs in; may run on the SDK's worker thread.
    static void InitializeAnalytics(platform::AnalyticsSdk& sdk);

    // The profile raises its cash and division changes; this object reports them while it lives.
    std::vector<profile::Subscription> profileEvents_;
    std::shared_ptr<std::atomic<platform::DependencyStatus>> dependencyStatus_ =
        std::make_shared<std::atomic<platform::DependencyStatus>>(
            platform::DependencyStatus::UnavailableOther);
};

}  // namespace shell
