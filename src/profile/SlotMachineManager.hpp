#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "profile/Premios.hpp"
#include "profile/Simbolo.hpp"
#include "shell/AdRewardReceiver.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
struct AsyncOperation;
}  // namespace engine

namespace profile {

class SlotReel;

// The slot machine's scene: spins stored in the profile are played on three reels. Whether a
// spin wins, and what, is decided from the engine's random source before the reels turn; the
// reels then stop one a second on the decided symbols and a win pays its prize. Five spins come
// every 30 minutes while the machine is open, and five for a video.
class SlotMachineManager : public engine::Component, public shell::AdRewardReceiver {
  public:
    static constexpr const char* kSceneName = "SlotMachine";
    static constexpr const char* kHomeScene = "Home";
    static constexpr std::int64_t kGrantMinutes = 30;
    static constexpr std::int32_t kGrantSpins = 5;

    // One decided spin: whether it wins, the prize, and the symbols the reels stop on.
    struct Decision {
        bool ganar = false;
        Premios premio = Premios::UNCASH;
        std::array<int, 3> slots{};
    };

    SlotReel* scroll = nullptr;
    SlotReel* scroll2 = nullptr;
    SlotReel* scroll3 = nullptr;
    engine::Image* premio = nullptr;
    engine::Image* premio2 = nullptr;
    engine::Image* premio3 = nullptr;
    // The reel pictures, indexed by Premios.
    std::vector<Simbolo> premios;
    engine::GameObject* enhorabuena = nullptr;
    engine::Image* iconoGanado = nullptr;
    engine::Label* descripcicon = nullptr;
    engine::Label* cashGanadoText = nullptr;
    engine::Label* tiradasText = nullptr;
    engine::Label* tiempoTiradasText = nullptr;
    engine::Button* HomeButton = nullptr;
    engine::GameObject* verVideo = nullptr;
    engine::GameObject* verVideoDisabled = nullptr;

    bool gira = false;
    bool gira2 = false;
    bool gira3 = false;
    bool ganar = false;
    int slot1 = 0;
    int slot2 = 0;
    int slot3 = 0;
    Premios premioFinal = Premios::UNCASH;
    std::int32_t cashGanado = 0;

    void Tirada();
    void VerVideo();
    void DarTiradas();
    void GoHome();
    void ReInit();

    // Decides one spin: re-rolls a kit or dance draw when none is left to give, calling
    // `onAttempt` before every attempt (the lever sounds each time).
    static Decision Decidir(const std::function<void()>& onAttempt = {});
    // True with the given chance: a uniform whole number from 1 to 100 is at most chance x 100.
    static bool FindProbability(float chance);
    // The position of the first kit / dance in the slot machine's scan order the user does not
    // own, or -1 when all are owned.
    static int CompruebaCamisetas();
    static int CompruebaBaile();
    static void DarCamiseta();
    static void DarBaile();
    // Pays a prize; false when it is a kit or dance and none is left to give.
    static bool PagaPremio(Premios premio);
    // The translation key of the prize pop-up for a symbol.
    static std::string GetTraducctionKey(int symbol);
    // Starts the 30-minute period and returns true when none is running (or none ever did).
    static bool ComprobarTiempo();
    // Minutes left of the current period, as text; "0" once it has run out.
    static std::string GetTiempo();

    void RecibirRecompensa(shell::AdsType type) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    engine::Routine TiradaTragaperras();
    void DarPremio();
    void ShowSpins();
    void ShowCashGanado();
    bool AnyReelSpinning() const { return gira || gira2 || gira3; }

    std::shared_ptr<engine::AsyncOperation> home_;
};

}  // namespace profile
