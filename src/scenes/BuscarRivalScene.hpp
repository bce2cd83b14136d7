#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The rival search, "BuscarRival": the user and the rival face each other across the pitch, each
// on a panel with character, shirt, name and division; the rival's character runs through the
// kits while the searching text animates above, then the announcement replaces it. The cancel
// button below goes back home.
class BuscarRivalScene {
  public:
    static constexpr const char* kName = "BuscarRival";

    BuscarRivalScene() = delete;

    static void Build(engine::Scene& scene);
};

}  // namespace scenes
