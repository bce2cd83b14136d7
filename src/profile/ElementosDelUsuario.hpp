#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Sprite.hpp"

namespace profile {

// The owner of the saved profile's encodings: cash, owned items (kits, dances, skill uses),
// equipped items, upgrade levels, double-reward counters, slot-machine spins and the
// match-in-progress flag, all kept in Prefs under the game's fixed keys. Every screen goes
// through here for these, so that the encodings live in one place. Changes that other screens
// show are announced through ProfileEvents.
class ElementosDelUsuario {
  public:
    ElementosDelUsuario() = delete;

    // Ownership of an item key: 1 owned (or skill uses left), -1 unlocked by a video but not
    // owned (or every skill use spent), 0 never had.
    static int TengoElemento(const std::string& key);
    static void SetElemento(const std::string& key);
    static void UnlockElemento(const std::string& key);

    static std::int32_t GetCash();
    static void SumaCash(std::int32_t amount);
    // Never leaves the balance below 0.
    static void RestaCash(std::int32_t amount);

    // A kit or dance: false, with nothing changed, when it is already owned or the cash falls
    // short. Free rewards pass cost 0.
    static bool CompraElemento(const std::string& key, std::int32_t cost);
    // Adds a pack of skill uses to whatever is left; false when the cash falls short.
    static bool CompraSkill(const std::string& key, std::int32_t cost, std::int32_t uses);
    // One skill use; the video reward passes cost 0.
    static bool PubliSkill(const std::string& key, std::int32_t cost);
    static std::int32_t GetUsosSkill(const std::string& key);
    static void RestaSkill(const std::string& key);

    static std::int32_t CamisetaEquipada();
    static void EquipaCamiseta(std::int32_t kitId);
    static std::int32_t BaileEquipado();
    static std::string BaileEquipadoName();
    static void EquipaBaile(std::int32_t danceId, const std::string& danceKey);
    static std::int32_t SkillEquipada();
    static void EquipaSkill(std::int32_t skillType);

    static bool CompruebaSiPartidoTerminado();
    static void EmpezarPartido();
    static void TerminarPartido();

    // The counters never go below 0: a change that would take them there is ignored.
    static std::int32_t GetDobleExperiencia();
    static void SetDobleExperiencia(std::int32_t change);
    static std::int32_t GetDobleCash();
    static void SetDobleCash(std::int32_t change);

    // One upgrade step (four make a level), charging the cost without checking it.
    static void SubirNivelVelocidad(std::int32_t cost);
    static void SubirNivelDisparo(std::int32_t cost);
    static void SubirNivelInteligencia(std::int32_t cost);
    static void SubirNivelFuerza(std::int32_t cost);
    static std::int32_t GetNivelVelocidad();
    static std::int32_t GetNivelDisparo();
    static std::int32_t GetNivelInteligencia();
    static std::int32_t GetNivelFuerza();
    static std::int32_t GetSubNivelVelocidad();
    static std::int32_t GetSubNivelDisparo();
    static std::int32_t GetSubNivelInteligencia();
    static std::int32_t GetSubNivelFuerza();

    // Spins stay within 0 and kMaxTiradas: a spend with none left is ignored, a grant is capped.
    static std::int32_t GetTiradasTragaperras();
    static void SetTiradasTragaperras(std::int32_t change);
    // The one-time grant of the first kMaxTiradas spins.
    static void PrimeraTiradas();

    static constexpr std::int32_t kMaxTiradas = 20;

    // Process state shared by every scene and never saved: the number of match scenes started
    // (copied from "partidoJugado" when a match starts), the current rival's portrait and the
    // user's social-network picture (either may be none).
    static inline std::int32_t partidoJugado = 0;
    static inline std::shared_ptr<const engine::Sprite> fotoRival;
    static inline std::shared_ptr<const engine::Sprite> fotoUsuario;

    // Back to the state of a fresh process: the fields above and the profile's listeners; also
    // registers the profile's drawn pictures with the engine's resources. Called once at
    // start-up and by every test.
    static void ResetProcessState();

    // The highest level a skill is taken to have: a saved game is outside input, and the match
    // multiplies levels into forces and noise.
    static constexpr std::int32_t kMaxNivel = 10000;

  private:
    static std::int32_t StoredLevel(const std::string& levelKey);
    static void SubirNivel(const std::string& levelKey, const std::string& subLevelKey,
                           std::int32_t cost);
    static void ChangeCounter(const std::string& key, std::int32_t change);
    static void AddUses(const std::string& key, std::int32_t cost, std::int32_t uses);
};

}  // namespace profile
