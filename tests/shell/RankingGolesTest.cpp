#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Label.hpp"
#include "engine_services/TempDir.hpp"
#include "platform/FileGamesServiceSdk.hpp"
#include "platform/Secret.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/RankingGoles.hpp"

namespace {

using engine::LocalDateTime;
using Score = platform::GamesServiceSdk::Score;
using shell::RankingGoles;

// A moment in March 2026. Day and hour must be valid, since the optional is unwrapped without a
// check.
LocalDateTime At(int day, int hour) {
    return *LocalDateTime::FromCivil(2026, 3, day, hour);
}

// Seven scores go in and five come out of each function. Mejores orders by score and drops the 2
// and the 1; of the two fives the earlier comes first. Ultimos orders from newest to oldest and
// drops the first two days. Shorter lists, even empty ones, are returned without padding.
TEST(RankingGoles, TheBestTotalsAndTheLatest) {
    const std::vector<Score> scores = {{3, At(1, 10)}, {5, At(2, 10)}, {5, At(3, 10)},
                                       {9, At(4, 10)}, {2, At(5, 10)}, {7, At(6, 10)},
                                       {1, At(7, 10)}};
    EXPECT_EQ(RankingGoles::Mejores(scores),
              (std::vector<Score>{
                  {9, At(4, 10)}, {7, At(6, 10)}, {5, At(2, 10)}, {5, At(3, 10)}, {3, At(1, 10)}}));
    EXPECT_EQ(RankingGoles::Ultimos(scores),
              (std::vector<Score>{
                  {1, At(7, 10)}, {7, At(6, 10)}, {2, At(5, 10)}, {9, At(4, 10)}, {5, At(3, 10)}}));
    EXPECT_TRUE(RankingGoles::Mejores({}).empty());
    EXPECT_EQ(RankingGoles::Ultimos({{4, At(1, 10)}}), (std::vector<Score>{{4, At(1, 10)}}));
    // Score and date are parted by three spaces, hours and minutes are padded to two digits, and
    // seconds are left out.
    EXPECT_EQ(RankingGoles::Fila({42, *LocalDateTime::FromCivil(2026, 3, 15, 6, 5)}),
              "42   2026-03-15 06:05");
}

// The local games service keeps each report with its date and reads them back, passing over
// lines that are not reports.
TEST(RankingGoles, TheLocalServiceKeepsEachScoreWithItsDate) {
    TempDir folder;
    const auto file = folder.path() / "games-service.jsonl";
    LocalDateTime now = At(14, 20);
    // The clock reads the local variable by reference, so assigning to it dates the next report.
    // It has to be uninstalled before that variable goes out of scope.
    LocalDateTime::SetClock([&now] { return now; });
    platform::FileGamesServiceSdk sdk(file);
    sdk.ReportScore(platform::Secret(), 3);
    {
        // The inner block closes the stream, which flushes these lines to the file before the
        // service appends its next report.
        std::ofstream broken(file, std::ios::app);
        // Four lines to be passed over: a score that is text, a line that is not JSON, a score
        // without a date and an event of another kind. The valid reports on either side must both
        // survive.
        broken << "{\"event\":\"score\",\"score\":\"many\",\"date\":\"Sat Mar 14 20:00:00 2026\"}\n"
               << "not json\n"
               << "{\"event\":\"score\",\"score\":4}\n"
               << "{\"event\":\"other\"}\n";
    }
    now = At(15, 9);
    sdk.ReportScore(platform::Secret(), 5);
    LocalDateTime::SetClock({});
    EXPECT_EQ(sdk.Scores(), (std::vector<Score>{{3, At(14, 20)}, {5, At(15, 9)}}));
    // A file that does not exist reads as an empty list.
    EXPECT_TRUE(platform::FileGamesServiceSdk(folder.path() / "none.jsonl").Scores().empty());
}

// Returns whatever the test puts into its list and ignores reports, so the number of rows is under
// the test's control.
class RecordedScores : public platform::GamesServiceSdk {
  public:
    void ReportScore(const platform::Secret&, std::int64_t) override {}
    std::vector<Score> Scores() const override { return scores; }
    std::vector<Score> scores;
};

TEST(RankingGoles, TheScreenListsTheRowsItHasAndSaysWhenThereAreNone) {
    profile::ElementosDelUsuario::ResetProcessState();
    engine::Engine engine;
    const auto games = std::make_shared<RecordedScores>();
    platform::GamesServiceSdk::Install(games);
    RankingGoles* ranking = nullptr;
    engine.scenes().RegisterScene("Home", [&ranking](engine::Scene& scene) {
        engine::GameObject& panel = scene.CreateObject("ranking");
        ranking = &panel.AddComponent<RankingGoles>();
        ranking->ranking = &panel;
        // Gives both lists a full set of kFilas labels, which the checks below index without
        // looking at the size.
        for (auto* rows : {&ranking->mejores, &ranking->ultimos}) {
            for (std::size_t i = 0; i < RankingGoles::kFilas; ++i) {
                rows->push_back(&scene.CreateObject("row", &panel).AddComponent<engine::Label>());
            }
        }
        ranking->sinGoles = &scene.CreateObject("sinGoles", &panel);
        // The panel starts hidden, so seeing it active later shows that Mostrarranking switched it
        // on.
        panel.SetActive(false);
    });
    engine.scenes().LoadScene("Home");
    engine.Frame(0.0);
    // The order matters: the empty list hides the rows first, so the second pass also proves that
    // they come back and that the notice for no goals goes away. With two scores, rows 0 and 1 are
    // active and the rest hold no text.
    for (const std::size_t count : {0U, 2U}) {
        SCOPED_TRACE(count);
        games->scores.assign(count, {6, At(3, 12)});
        ranking->Mostrarranking();
        EXPECT_TRUE(ranking->gameObject().activeInHierarchy());
        EXPECT_EQ(ranking->sinGoles->activeInHierarchy(), count == 0);
        for (std::size_t i = 0; i < RankingGoles::kFilas; ++i) {
            EXPECT_EQ(ranking->mejores[i]->gameObject().activeInHierarchy(), i < count);
            EXPECT_EQ(ranking->ultimos[i]->text, i < count ? "6   2026-03-03 12:00" : "");
        }
    }
    platform::GamesServiceSdk::Install(nullptr);
}

}  // namespace
