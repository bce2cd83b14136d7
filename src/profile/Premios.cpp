/*
 * Gives each prize its analytics name, by position in a table, and each skill prize the key of its
 * skill, by a switch. Both functions return views of string literals, so the result stays valid
 * for the whole run and nobody has to own it.
 */
#include "profile/Premios.hpp"

#include <array>

namespace profile {

namespace {

// Indexed by the enum's number, so the order must follow Premios: CHUT is 9 and finds
// "Skill_Chute_fuerte". If kPremiosCount grew without a name being added here, the code would
// still compile and the last entry would be an empty view.
constexpr std::array<std::string_view, kPremiosCount> kAnalyticsNames = {"Camiseta",
                                                                         "5Cash",
                                                                         "Doble_exp",
                                                                         "Doble_cash",
                                                                         "Skill_Balon_pegado",
                                                                         "Skill_empujar",
                                                                         "Skill_Iman",
                                                                         "Skill_Sprint",
                                                                         "Skill_Muro",
                                                                         "Skill_Chute_fuerte",
                                                                         "Skill_Teletransporte",
                                                                         "10Cash",
                                                                         "1Cash",
                                                                         "Baile"};

}  // namespace

// at() throws std::out_of_range for a number outside 0 to 13; a negative one becomes a huge index
// and throws too.
std::string_view AnalyticsName(Premios premio) {
    return kAnalyticsNames.at(static_cast<std::size_t>(premio));
}

// The keys do not follow the enum's names: IMAN gives "GoalAttract" and SPRINT "MaximaVelocidad".
// A new skill prize falls into the default and yields nothing until it has a case.
std::optional<std::string_view> SkillKeyOf(Premios premio) {
    switch (premio) {
        case Premios::BALONPEGADO:
            return "BalonPegado";
        case Premios::EMPUJAR:
            return "Empujar";
        case Premios::IMAN:
            return "GoalAttract";
        case Premios::SPRINT:
            return "MaximaVelocidad";
        case Premios::MURO:
            return "Muro";
        case Premios::CHUT:
            return "PotenciaChute";
        case Premios::TELETRANSPORTE:
            return "Teletransporte";
        default:
            return std::nullopt;
    }
}

}  // namespace profile
