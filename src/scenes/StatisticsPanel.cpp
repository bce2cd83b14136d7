/*
 * Builds the pop-up with the career totals from a table of rows, and the button that opens it. A
 * row pairs the translation key of its title with the CareerStats key of its total; the value
 * label is built empty and registered in CareerStatsView under that second key, which tells the
 * view what to write where.
 */
#include "scenes/StatisticsPanel.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/CareerStats.hpp"
#include "profile/CareerStatsView.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using profile::CareerStats;

constexpr engine::Vector2 kWindow{720.0F, 500.0F};
constexpr float kRowHeight = 52.0F;

}  // namespace

void StatisticsPanel::Build(engine::Scene& scene, GameObject& canvas, GameObject& popUps) {
    GameObject& window = Theme::PopUp(scene, popUps, "PanelEstadisticas", kWindow, "");
    GameObject& panel = *window.parent();
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "career_title");
    auto& view = panel.AddComponent<profile::CareerStatsView>();
    // Rows appear in this order. The seven centres run from y 120 to 432 in steps of 52, so the
    // last ends at 454 in a window 500 high; an eighth would end at 506, outside it.
    const struct {
        const char* key;
        const char* total;
    } rows[] = {
        {"career_matches", CareerStats::kMatches},
        {"career_wins", CareerStats::kWins},
        {"career_draws", CareerStats::kDraws},
        {"career_defeats", CareerStats::kDefeats},
        {"career_goals_for", CareerStats::kGoalsFor},
        {"career_goals_against", CareerStats::kGoalsAgainst},
        {"career_longest_win_run", CareerStats::kLongestWinRun},
    };
    float y = 120.0F;
    for (const auto& row : rows) {
        GameObject& line = Theme::Panel(scene, window, std::string(row.key) + "Fila",
                                        {kWindow.x / 2.0F, y}, {640.0F, kRowHeight - 8.0F});
        line.GetComponent<engine::Image>()->color = Theme::kRaised;
        UiFactory::Translate(
            Theme::Text(scene, line, "titulo", "", {230.0F, 22.0F}, {420.0F, 36.0F},
                        Theme::kBodySize, false, engine::TextAlignment::Left),
            row.key);
        engine::Label& value =
            Theme::Text(scene, line, row.total, "", {550.0F, 22.0F}, {140.0F, 36.0F},
                        Theme::kBodySize, true, engine::TextAlignment::Right);
        value.color = Theme::kGold;
        // Without this entry the label would stay empty, since nothing else here links it to its
        // total.
        view.totals.emplace_back(&value, row.total);
        y += kRowHeight;
    }
    // The whole pop-up is hidden, not just its window. The button below is on the other canvas, so
    // it stays in reach.
    panel.SetActive(false);

    UiFactory::Translate(
        Theme::SecondaryButton(scene, canvas, "Estadisticas", "", {1208.0F, 552.0F},
                               {120.0F, 176.0F}, [&panel] { panel.SetActive(true); }),
        "career_title");
}

}  // namespace scenes
