#pragma once

#include <cstdint>

#include "engine/Component.hpp"
#include "shell/AdRewardReceiver.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace profile {

// The upgrades screen: the four attributes of the user's side (speed, shot, intelligence,
// strength) with their levels and the steps towards the next, bought with cash or, at the first
// levels, with a video. A level can only be raised while it is below the user's division.
class MejorasManager : public engine::Component, public shell::AdRewardReceiver {
  public:
    static constexpr const char* kPlacement = "rv_mejoradepersonaje";

    engine::Label* nivelVelocidad = nullptr;
    engine::Label* nivelDisparo = nullptr;
    engine::Label* nivelInteligencia = nullptr;
    engine::Label* nivelFuerza = nullptr;
    engine::Image* barraVelocidad = nullptr;
    engine::Image* barraDisparo = nullptr;
    engine::Image* barraInteligencia = nullptr;
    engine::Image* barraFuerza = nullptr;
    engine::GameObject* PopNoPuedesSubir = nullptr;
    engine::GameObject* quieresComprar = nullptr;
    engine::GameObject* noDinero = nullptr;
    engine::Label* titulo = nullptr;
    engine::Label* descripcion = nullptr;
    engine::Label* precio = nullptr;
    engine::GameObject* free = nullptr;
    engine::GameObject* money = nullptr;

    bool velocidad = false;
    bool disparo = false;
    bool inteligencia = false;
    bool fuerza = false;

    void Nivel1Habilidades();
    void Init();
    void SubirVelocidad();
    void SubirDisparo();
    void SubirInteligencia();
    void SubirFuerza();
    void PopUpNoPuedesSubir();
    void PopQuieresComprar();
    std::int32_t GetPrecio() const;
    void Comprar();
    void CompraPorVideo();
    void AsignaMejoraPorVideo();

    // The price of one step at a level: 0 (a video) up to level 4, then cash.
    static std::int32_t PrecioDeNivel(std::int32_t level);

    void RecibirRecompensa(shell::AdsType type) override;

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    enum class Atributo { Velocidad, Disparo, Inteligencia, Fuerza };

    void Elegir(Atributo atributo);
    // The chosen attribute's level, and one step of it for the given cost.
    std::int32_t NivelElegido() const;
    void SubirElegido(std::int32_t cost);
};

}  // namespace profile
