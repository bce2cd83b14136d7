/*
 * Forwards each request of the match to a static function, a static field or the shared instance
 * of the profile or shell classes. It keeps no state and, but for a missing translation and a
 * missing adverts object, passes arguments and results on unchanged, so what a call stores or
 * counts is decided by the class behind it.
 */
#include "match/MatchServices.hpp"

#include "profile/ElementosDelUsuario.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/ProgressionHelper.hpp"
#include "shell/AdsZun.hpp"
#include "shell/AnalyticsZun.hpp"
#include "shell/I18NDictionary.hpp"

namespace match {

void MatchServices::EmpezarPartido() {
    profile::ElementosDelUsuario::EmpezarPartido();
}

std::int32_t MatchServices::GetNivelDisparo() {
    return profile::ElementosDelUsuario::GetNivelDisparo();
}

std::int32_t MatchServices::GetNivelVelocidad() {
    return profile::ElementosDelUsuario::GetNivelVelocidad();
}

std::int32_t MatchServices::GetNivelFuerza() {
    return profile::ElementosDelUsuario::GetNivelFuerza();
}

std::int32_t MatchServices::GetUsosSkill(const std::string& itemKey) {
    return profile::ElementosDelUsuario::GetUsosSkill(itemKey);
}

void MatchServices::RestaSkill(const std::string& itemKey) {
    profile::ElementosDelUsuario::RestaSkill(itemKey);
}

std::int32_t MatchServices::GetUserDivision() {
    return profile::ProgressionHelper::GetUserDivision();
}

// Overwrites the profile's static field with the count given; it does not add to it.
void MatchServices::SetPartidoJugado(std::int32_t count) {
    profile::ElementosDelUsuario::partidoJugado = count;
}

std::shared_ptr<const engine::Sprite> MatchServices::GetPlayerSelectedByUser() {
    return profile::ImagesHelper::GetPlayerSelectedByUser();
}

std::string MatchServices::Translate(const std::string& key) {
    // A key that is not found becomes an empty string, so the caller cannot tell it from a text
    // that is empty.
    return shell::I18NDictionary::Get(key).value_or(std::string{});
}

void MatchServices::BeginGame(int numPlayers) {
    shell::AnalyticsZun::BeginGame(numPlayers);
}

void MatchServices::LogScreen(const std::string& screen) {
    shell::AnalyticsZun::LogScreen(screen);
}

void MatchServices::FinishGame(int numPlayers, int goalsLeft, int goalsRight) {
    shell::AnalyticsZun::FinishGame(numPlayers, goalsLeft, goalsRight);
}

void MatchServices::UseSkill() {
    shell::AnalyticsZun::UseSkill();
}

void MatchServices::OcultarBanner() {
    // With no adverts object there is no banner to hide, and the match goes on.
    if (shell::AdsZun::instance != nullptr) {
        shell::AdsZun::instance->OcultarBanner();
    }
}

}  // namespace match
