#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "platform/GamesServiceSdk.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace shell {

// The goals leaderboard: the running goal totals the result screen reported to the games
// service, the best of them and the latest, each with the date it was reached. Sits on the
// leaderboard's panel, which hides the banner while it is open.
class RankingGoles : public engine::Component {
  public:
    static constexpr std::size_t kFilas = 5;

    engine::GameObject* ranking = nullptr;
    std::vector<engine::Label*> mejores;
    std::vector<engine::Label*> ultimos;
    // Shown instead of the lists while nothing was reported.
    engine::GameObject* sinGoles = nullptr;

    void Mostrarranking();
    void DoLogin();
    void ProcessAuthentication(bool success);

    // The rows of both lists: the best totals (highest first, the earlier of equal ones first)
    // and the latest (newest first), at most kFilas each.
    static std::vector<platform::GamesServiceSdk::Score> Mejores(
        std::vector<platform::GamesServiceSdk::Score> scores);
    static std::vector<platform::GamesServiceSdk::Score> Ultimos(
        const std::vector<platform::GamesServiceSdk::Score>& scores);
    // "42   2026-03-15 06:00".
    static std::string Fila(const platform::GamesServiceSdk::Score& score);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace shell
