/*
 * Picks how the match scene looks and puts that on its objects. Start draws a full dressing, lays
 * the scripted choice over it field by field and hands the result to Apply, which records it and
 * switches the objects. Read and Describe turn a scripted choice from and into words. That choice
 * is static, so it outlives any one scene.
 */
#include "shell/escenarios.hpp"

#include <charconv>
#include <sstream>

#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "profile/ProgressionHelper.hpp"

namespace shell {

escenarios::Forced escenarios::forced;

escenarios::Dressing escenarios::Draw(const Range& range, int pictures, int division,
                                      int systemLevel) {
    Dressing dressing;
    dressing.campo = range(0, pictures);
    // With ten pictures, a drawn 9 becomes 8 from division 5 up, so 8 then comes up two times in
    // ten.
    if (dressing.campo == kUltimoCampo && division >= kDivisionSinUltimoCampo) {
        dressing.campo = kUltimoCampo - 1;
    }
    dressing.noche = range(1, 6) == 2;
    if (systemLevel >= kNivelTiempo) {
        if (range(1, 4) == 3) {
            dressing.tiempo = Tiempo::Lluvia;
        }
        // Drawn even after rain, so the number of draws doesn't depend on the weather. Snow
        // overrides rain, which leaves rain 23 times in 72.
        if (range(1, 25) == 5) {
            dressing.tiempo = Tiempo::Nieve;
        }
    }
    return dressing;
}

std::string escenarios::Describe(const Forced& choice) {
    std::ostringstream words;
    // Still empty at the end only if no field was set, which is what makes the answer "random".
    const char* gap = "";
    if (choice.noche) {
        words << (*choice.noche ? "night" : "day");
        gap = " ";
    }
    if (choice.tiempo) {
        // In the order of Tiempo's values, which index it.
        const char* names[] = {"dry", "rain", "snow"};
        words << gap << names[static_cast<int>(*choice.tiempo)];
        gap = " ";
    }
    if (choice.campo) {
        words << gap << "pitch " << *choice.campo;
        gap = " ";
    }
    return *gap == '\0' ? "random" : words.str();
}

std::optional<escenarios::Forced> escenarios::Read(std::string_view words, std::string* problem) {
    const auto fail = [problem](const std::string& what) -> std::optional<Forced> {
        if (problem != nullptr) {
            *problem = what;
        }
        return std::nullopt;
    };
    Forced choice;
    std::istringstream in{std::string(words)};
    std::string word;
    while (in >> word) {
        // Forgets the words before it: "night random rain" fixes only the rain. Otherwise the last
        // word for a field wins, and empty text fixes nothing.
        if (word == "random") {
            choice = {};
        } else if (word == "day" || word == "night") {
            choice.noche = word == "night";
        } else if (word == "dry" || word == "rain" || word == "snow") {
            choice.tiempo = word == "dry"    ? Tiempo::Seco
                            : word == "rain" ? Tiempo::Lluvia
                                             : Tiempo::Nieve;
        } else if (word == "pitch") {
            std::string number;
            int index = -1;
            in >> number;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), index);
            // The end check refuses "3x", and a missing number fails as an empty string.
            if (error != std::errc{} || end != number.data() + number.size() || index < 0 ||
                index > kUltimoCampo) {
                return fail("'pitch " + number + "' is not a pitch picture from 0 to 9");
            }
            choice.campo = index;
        } else {
            return fail("'" + word + "' is none of day, night, dry, rain, snow, pitch N, random");
        }
    }
    return choice;
}

void escenarios::Start() {
    engine::RandomSource& random = engine::Engine::Current().effectsRandom();
    // All fields are drawn even when forced, so a script doesn't change how many draws are taken.
    // A forced pitch 9 stays 9 in every division, as the swap happens inside Draw.
    Dressing drawn =
        Draw([&random](int from, int to) { return random.Range(from, to); },
             static_cast<int>(campos.size()), profile::ProgressionHelper::GetUserDivision(),
             engine::Application::operatingSystemLevel());
    drawn.campo = forced.campo.value_or(drawn.campo);
    drawn.noche = forced.noche.value_or(drawn.noche);
    drawn.tiempo = forced.tiempo.value_or(drawn.tiempo);
    Apply(drawn);
}

void escenarios::Apply(const Dressing& dressing) {
    dressing_ = dressing;
    // An index outside the list keeps the picture already shown.
    if (camposImage != nullptr && dressing.campo >= 0 &&
        dressing.campo < static_cast<int>(campos.size())) {
        camposImage->sprite = campos[static_cast<std::size_t>(dressing.campo)];
    }
    // Day has no branch of its own: it relies on the lights and grass as the scene set them up.
    if (dressing.noche) {
        if (luzDia != nullptr) {
            luzDia->SetActive(false);
        }
        if (luzNoche != nullptr) {
            luzNoche->SetActive(true);
        }
        if (cesped != nullptr && noche != nullptr) {
            cesped->SetMaterial(noche);
        }
    }
    // Dry weather leaves the rain, snow, main light and ball untouched.
    if (dressing.tiempo == Tiempo::Seco) {
        return;
    }
    if (lluvia != nullptr) {
        lluvia->SetActive(dressing.tiempo == Tiempo::Lluvia);
    }
    if (nieve != nullptr) {
        nieve->SetActive(dressing.tiempo == Tiempo::Nieve);
    }
    if (luzPrincipal != nullptr) {
        luzPrincipal->intensity = 1.0F;
    }
    if (balon != nullptr && balonNaranja != nullptr) {
        balon->SetMaterial(balonNaranja);
    }
}

}  // namespace shell
