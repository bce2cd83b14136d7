#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Carousel;
class Image;
class InputField;
}  // namespace engine

namespace profile {

// The registration screen: a name and a kit, then the profile a new player starts with.
class AvatarSelectionManager : public engine::Component {
  public:
    // Long enough for a name and a surname, short enough for the scoreboard.
    static constexpr int kMaxNameLength = 16;
    static constexpr std::int32_t kStartCash = 50;
    static constexpr std::int32_t kStartSkillUses = 10;
    static constexpr std::int32_t kStartDanceId = 100;
    static constexpr const char* kStartDance = "Aplauso";
    static constexpr const char* kStartSkill = "Empujar";

    engine::Carousel* scroll = nullptr;
    engine::InputField* input = nullptr;
    // The frame of each kit page, in page order: the page in the middle is drawn selected.
    std::vector<engine::Image*> marcos;

    engine::Routine Init();
    void SelectionChanged(int i);
    // Registers the name in the field and goes home; does nothing while the name is empty.
    void GoHome();
    static void SetRegisterDate();
    // The profile of a new player of that name, with the kit already in "user_avatar": the
    // dates, the name, the kit's bonus, the first cash, dance and skill uses, the levels and
    // the sound on.
    static void RegisterProfile(const std::string& name);
    // The name as it is kept: without spaces at either end.
    static std::string CleanName(const std::string& typed);

  protected:
    void Start() override;
};

}  // namespace profile
