#pragma once

#include <utility>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class Label;
}

namespace profile {

// The career totals of the statistics panel, read from the saved game each time it shows.
class CareerStatsView : public engine::Component {
  public:
    // Each label with the key of the total it shows.
    std::vector<std::pair<engine::Label*, const char*>> totals;

    void Refresh();

  protected:
    void OnEnable() override;
};

}  // namespace profile
