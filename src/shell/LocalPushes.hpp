#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/LocalDateTime.hpp"

namespace shell {

// Reminders of the season calendar: when the game starts it registers its notification channel
// and schedules, for the current month, a notification at the start of its last day and of the
// 15th ("a new season is starting") and one the day before each ("one day left"). They are
// scheduled again at every start, with nothing cancelled first.
class LocalPushes : public engine::Component {
  public:
    static constexpr const char* kTitle = "Tovenyx";
    static constexpr const char* kChannelId = "channel_id";

    // Schedules one notification on the game's channel.
    void CrearPush(const std::string& title, const std::string& text,
                   const engine::LocalDateTime& time);
    // The four notifications of the current month.
    void PushDaysEndSeason();

  protected:
    void Start() override;
};

}  // namespace shell
