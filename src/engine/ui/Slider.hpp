#pragma once

#include "engine/Component.hpp"
#include "engine/ui/DragHandler.hpp"
#include "engine/ui/Listeners.hpp"

namespace engine {

class UiRect;

// A bar with a value between a minimum and a maximum, filled from the left up to the value. The
// slider places its fill (stretched from the left to the value) and its handle (at the value)
// itself, so the front-end draws them as plain images. A finger on it sets the value under the
// finger while it is interactable.
class Slider : public Component, public DragHandler {
  public:
    bool interactable = true;
    UiRect* fillRect = nullptr;
    UiRect* handleRect = nullptr;
    // Every change of the value.
    Listeners<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value is clamped again to the new range.
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction from the minimum (0) to the maximum (1).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool IsInteractable() const;

    bool DragsFromPress() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

  protected:
    void Start() override;

  private:
    // Stores the value clamped and rounded; true when it changed.
    bool Store(float value);
    void UpdateVisuals();
    void FollowFinger(const PointerEvent& event);

    float min_ = 0.0F;
    float max_ = 1.0F;
    bool wholeNumbers_ = false;
    float value_ = 0.0F;
};

}  // namespace engine
