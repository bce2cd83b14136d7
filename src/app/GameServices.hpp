#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

// What the whole run needs before the first scene: the settings, the stand-ins of the outside
// services, the profile's process state and pictures, and the translation tables; then the
// objects that outlive every scene (analytics, crash reporting, attribution, adverts, the
// season notifications, the social network).
class GameServices {
  public:
    // `openedWith` is the link the game was opened with, or "". Throws platform::SettingsError,
    // naming the file and the position, for broken settings.
    static void Start(engine::Engine& engine, const std::string& openedWith = "");
};

}  // namespace app
