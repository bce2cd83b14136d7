#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "platform/HttpClient.hpp"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class RichLabel;
}  // namespace engine

namespace profile {
class EquipacionPersonaje;
}

namespace shell {

// The rival search before a match: makes up the rival's name and division (stored for the match
// and its result screen), looks for a portrait on the image-search service, animates the
// searching text for 5 to 10 seconds while the rival's character runs through the kits, then
// announces the rival and, 3 seconds later, loads the match. The search can be cancelled from
// its first second on.
class AnimarTextoOponente : public engine::Component {
  public:
    static constexpr const char* kMusicaPrincipal = "MusicaPrincipal";
    static constexpr const char* kHome = "Home";
    static constexpr const char* kGame = "Game";
    // Each step of the searching text's dots.
    static constexpr float kDotSeconds = 0.5F;
    static constexpr float kAnnouncementSeconds = 3.0F;
    static constexpr float kCancelDelaySeconds = 1.0F;
    static constexpr float kMinSearchSeconds = 5.0F;
    static constexpr float kMaxSearchSeconds = 10.0F;
    // After a download that gives no picture, before the next search: a broken service is not
    // asked again and again at once.
    static constexpr float kRetrySeconds = 1.0F;

    engine::RichLabel* texto = nullptr;
    engine::RichLabel* nombreRival = nullptr;
    engine::RichLabel* nombreUsuario = nullptr;
    engine::RichLabel* divisionRival = nullptr;
    engine::RichLabel* DivisionUsuario = nullptr;
    engine::GameObject* buscando = nullptr;
    engine::GameObject* encontrado = nullptr;
    profile::EquipacionPersonaje* rival = nullptr;
    engine::AudioSource* AS = nullptr;
    engine::Button* cancelar = nullptr;

    // The search time is over.
    bool rivalEncontrado = false;
    // Seconds of search.
    float tiempo = 0.0F;
    std::string _rival;

    // An entry of the name pool, drawn uniformly; the length is not used.
    static std::string GenerateName(int length);
    // Draws the rival's division (the user's or the next), stores it, returns "DIV. " and it.
    static std::string GetDivisionRival();

    void GetRandomImage();
    engine::Routine WaitForRequest(platform::HttpClient::Transfer request);
    engine::Routine DescargaImagen(std::string url);
    engine::Routine AnimarTexto();
    engine::Routine Espera();
    engine::Routine ActivarCancelar();
    void RivalEncontrado();
    void VolverAHome();
    void IrAGame();

  protected:
    void Start() override;

  private:
    engine::Routine RetryImage();
    static void StopMainMusic();
};

}  // namespace shell
