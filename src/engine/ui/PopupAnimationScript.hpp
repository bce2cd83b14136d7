#pragma once

#include "engine/Component.hpp"
#include "engine/Vector3.hpp"

namespace engine {

class CanvasGroup;

// The entrance of a pop-up's panel: each time it is shown it grows from nothing a little past
// its size and settles back, fading in with it when it has a group opacity. A panel shown again
// while its entrance still runs does not start it over. Closing is hiding the panel.
class PopupAnimationScript : public Component {
  public:
    static inline PopupAnimationScript* instance = nullptr;

    // Per second.
    float speed = 11.0F;

    bool animating() const { return running_; }
    void closePopup() {}

  protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Vector3 rest_;
    Vector3 target_;
    CanvasGroup* group_ = nullptr;
    bool running_ = false;
    bool growing_ = false;
};

}  // namespace engine
