/*
 * Writes the stored totals into their labels on every enable; the label pointers are used
 * unchecked and must not be null.
 */
#include "profile/CareerStatsView.hpp"

#include <string>

#include "engine/ui/Label.hpp"
#include "profile/CareerStats.hpp"

namespace profile {

void CareerStatsView::Refresh() {
    for (const auto& [label, key] : totals) {
        label->text = std::to_string(CareerStats::Get(key));
    }
}

void CareerStatsView::OnEnable() {
    Refresh();
}

}  // namespace profile
