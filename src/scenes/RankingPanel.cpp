/*
 * Builds the hidden goals leaderboard and the home-screen button that opens it. Two columns of
 * empty labels are created and handed to shell::RankingGoles as lists, together with the pop-up
 * itself and the "no goals" notice.
 */
#include "scenes/RankingPanel.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "scenes/UiFactory.hpp"
#include "shell/RankingGoles.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;

// Adds a translated heading and a list panel centred on `x`, then appends its labels to `rows`
// from the top down. `heading` serves both as object name and as translation key.
void Column(engine::Scene& scene, GameObject& window, const std::string& name, const char* heading,
            float x, std::vector<engine::Label*>& rows) {
    UiFactory::Translate(Theme::Text(scene, window, heading, "", {x, 110.0F}, {420.0F, 40.0F},
                                     Theme::kBodySize, true),
                         heading)
        .color = Theme::kGold;
    GameObject& list = Theme::Panel(scene, window, name, {x, 320.0F}, {420.0F, 360.0F});
    list.GetComponent<engine::Image>()->color = Theme::kRaised;
    for (std::size_t i = 0; i < shell::RankingGoles::kFilas; ++i) {
        // Rows are 70 apart: the first is centred at 40 and the fifth at 320, ending at 348 within
        // the panel's 360. A sixth, at 390, would fall outside.
        rows.push_back(&Theme::Text(scene, list, std::to_string(i + 1), "",
                                    {210.0F, 40.0F + 70.0F * static_cast<float>(i)},
                                    {380.0F, 56.0F}, Theme::kBodySize));
    }
}

}  // namespace

void RankingPanel::Build(engine::Scene& scene, GameObject& canvas, GameObject& popUps) {
    GameObject& window = Theme::PopUp(scene, popUps, "ranking", {1000.0F, 600.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "Ranking");
    GameObject& pop = *window.parent();
    auto& ranking = pop.AddComponent<shell::RankingGoles>();
    ranking.ranking = &pop;
    Column(scene, window, "mejores", "MejoresGoles", 260.0F, ranking.mejores);
    Column(scene, window, "ultimos", "UltimosGoles", 740.0F, ranking.ultimos);
    engine::Label& none =
        UiFactory::Translate(Theme::Text(scene, window, "sinGoles", "", {500.0F, 550.0F},
                                         {900.0F, 40.0F}, Theme::kBodySize),
                             "SinGoles");
    none.color = Theme::kMuted;
    // The component gets the notice's object rather than its label, so it can switch the whole
    // notice on or off.
    ranking.sinGoles = &none.gameObject();
    pop.SetActive(false);
    // Placed on the canvas, outside the pop-up, so it stays available while the pop-up is hidden.
    UiFactory::Translate(
        Theme::SecondaryButton(scene, canvas, "Mostrarranking", "", {835.0F, 400.0F},
                               {220.0F, 84.0F}, [&ranking] { ranking.Mostrarranking(); }),
        "Ranking");
}

}  // namespace scenes
