/*
 * Fills two fixed sets of labels from one list of scores and then shows the panel. Mostrarranking
 * reads the scores once, and Mejores and Ultimos each cut their own selection from it, which Fill
 * writes out through Fila. Without a games service the list is empty, which looks the same as
 * nothing reported yet.
 */
#include "shell/RankingGoles.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Label.hpp"
#include "shell/AdsZun.hpp"

namespace shell {

namespace {

using Score = platform::GamesServiceSdk::Score;

// Goes by the labels, not the scores: with five labels and three scores, the last two are hidden
// and emptied, so no row keeps text from an earlier opening.
void Fill(const std::vector<engine::Label*>& rows, const std::vector<Score>& scores) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == nullptr) {
            continue;
        }
        rows[i]->gameObject().SetActive(i < scores.size());
        rows[i]->text = i < scores.size() ? RankingGoles::Fila(scores[i]) : "";
    }
}

}  // namespace

void RankingGoles::Mostrarranking() {
    // The outcome is only logged; the panel opens either way.
    DoLogin();
    const auto games = platform::GamesServiceSdk::Installed();
    const std::vector<Score> scores = games != nullptr ? games->Scores() : std::vector<Score>{};
    Fill(mejores, Mejores(scores));
    Fill(ultimos, Ultimos(scores));
    if (sinGoles != nullptr) {
        sinGoles->SetActive(scores.empty());
    }
    if (ranking != nullptr) {
        ranking->SetActive(true);
    }
}

void RankingGoles::DoLogin() {
    // The local games service needs no account: signed in whenever it is there.
    ProcessAuthentication(platform::GamesServiceSdk::Installed() != nullptr);
}

void RankingGoles::ProcessAuthentication(bool success) {
    engine::Log::Info(success ? "Authenticated, checking achievements" : "Failed to authenticate");
}

// Takes its own copy to sort, because Ultimos still needs the caller's list in its original order.
// The stable sort keeps equal totals in that order, and the min means the resize can only shorten
// the list.
std::vector<Score> RankingGoles::Mejores(std::vector<Score> scores) {
    std::stable_sort(scores.begin(), scores.end(),
                     [](const Score& a, const Score& b) { return a.score > b.score; });
    scores.resize(std::min(scores.size(), kFilas));
    return scores;
}

// Reads backwards from the end, so it relies on the list running from oldest to newest. The count
// keeps the range inside a list shorter than kFilas.
std::vector<Score> RankingGoles::Ultimos(const std::vector<Score>& scores) {
    const std::size_t count = std::min(scores.size(), kFilas);
    return {scores.rbegin(), scores.rbegin() + static_cast<std::ptrdiff_t>(count)};
}

std::string RankingGoles::Fila(const Score& score) {
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d", score.date.year(),
                  score.date.month(), score.date.day(), score.date.hour(), score.date.minute());
    return std::to_string(score.score) + "   " + date;
}

void RankingGoles::OnEnable() {
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->OcultarBanner();
    }
}

void RankingGoles::OnDisable() {
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->MostrarBanner();
    }
}

}  // namespace shell
