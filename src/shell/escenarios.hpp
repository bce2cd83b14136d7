#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Sprite.hpp"

namespace engine {
class GameObject;
class Light;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace shell {

// The match scene's pitch, light and weather, drawn once when the scene first runs: one of the
// pitch pictures, day or night, and dry, rain or snow. Only the picture changes: the draws come
// from the engine's source for what is only shown, never from the one the game decides with, so
// a recorded match replays the same whatever the weather.
class escenarios : public engine::Component {
  public:
    enum class Tiempo { Seco, Lluvia, Nieve };
    struct Dressing {
        int campo = 0;
        bool noche = false;
        Tiempo tiempo = Tiempo::Seco;
        friend bool operator==(const Dressing&, const Dressing&) = default;
    };
    // What a script fixes in place of the draws; what it leaves empty is drawn.
    struct Forced {
        std::optional<int> campo;
        std::optional<bool> noche;
        std::optional<Tiempo> tiempo;
        friend bool operator==(const Forced&, const Forced&) = default;
    };
    // A whole number from the first up to but not including the second.
    using Range = std::function<int(int, int)>;

    // The picture shown in place of the last one from this division up.
    static constexpr int kUltimoCampo = 9;
    static constexpr int kDivisionSinUltimoCampo = 5;
    // The system level from which the weather falls.
    static constexpr int kNivelTiempo = 26;

    std::vector<std::shared_ptr<const engine::Sprite>> campos;
    engine::SpriteRenderer* camposImage = nullptr;
    engine::GameObject* luzDia = nullptr;
    engine::GameObject* luzNoche = nullptr;
    engine::MeshRenderer* cesped = nullptr;
    std::shared_ptr<engine::Material> noche;
    engine::GameObject* lluvia = nullptr;
    engine::GameObject* nieve = nullptr;
    engine::MeshRenderer* balon = nullptr;
    std::shared_ptr<engine::Material> balonNaranja;
    // The match's main light, which the weather sets to 1.
    engine::Light* luzPrincipal = nullptr;

    // The draws in their order: the picture among `pictures`, then night one time in five,
    // then, from `systemLevel` 26, rain one time in three and snow, which replaces it, one in 24.
    static Dressing Draw(const Range& range, int pictures, int division, int systemLevel);
    // The scripted choice for the matches to come (the driver's `weather` command).
    static Forced forced;
    // The words of a choice, "night rain pitch 3", and back; nullopt for words that are not
    // one, with the problem in *problem.
    static std::string Describe(const Forced& choice);
    static std::optional<Forced> Read(std::string_view words, std::string* problem = nullptr);

    // Shows a dressing on the scene's pieces.
    void Apply(const Dressing& dressing);
    // What the scene shows, once it has started.
    const Dressing& dressing() const { return dressing_; }

  protected:
    void Start() override;

  private:
    Dressing dressing_;
};

}  // namespace shell
