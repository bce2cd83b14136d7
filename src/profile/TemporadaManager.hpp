#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/TimeSpan.hpp"
#include "profile/Simbolo.hpp"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine

namespace profile {

// What a season pays for the division reached at its end.
struct PremioDivision {
    std::int32_t cash = 0;
    std::int32_t estrellas = 0;
    // Free uses of the skill below; 0 and no skill below division 16.
    std::int32_t usos = 0;
    std::string_view skill;
};

// The season banner of the home screen: the division in Roman numerals, the bar of the stars
// towards the next one and the time left. Seasons run from the 1st to the 15th and from the 15th
// to the 1st of the next month, at midnight local time; on its first frame the banner finds out
// whether the season of "temporada_date" is over, and if so opens the end-of-season pop-up.
class TemporadaManager : public engine::Component {
  public:
    engine::Label* division = nullptr;
    engine::Slider* slide = nullptr;
    engine::Label* finTemporada = nullptr;
    engine::GameObject* finTemporadaObjetc = nullptr;

    void SetValores();
    void SetFecha();
    void ComprobarCambiotemporada();

    static std::string ToRoman(std::int64_t number);
    // From now to the boundary the banner counts down to.
    static engine::TimeSpan TiempoRestante(const engine::LocalDateTime& now);
    // The banner's text of the time left: "3d 5h ", or "3d " on the hour.
    static std::string TextoTiempoRestante(const engine::LocalDateTime& now);
    // Whether the season of the stored date is over at `now`.
    static bool HaTerminado(const engine::LocalDateTime& stored, const engine::LocalDateTime& now);
    static PremioDivision Premio(std::int32_t division);
    // The picture of the skill a division's prize gives, from division 16 on.
    static const Simbolo& DibujoSkill(std::int32_t division, const Simbolo& sprint,
                                      const Simbolo& teletransporte, const Simbolo& iman);

  protected:
    void Start() override;
};

}  // namespace profile
