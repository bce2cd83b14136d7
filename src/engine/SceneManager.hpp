#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Scene.hpp"

namespace engine {

// Builds a scene's objects; registered under the scene's name.
using SceneBuilder = std::function<void(Scene&)>;

// A scene being loaded in the background. It switches in at the end of the first frame in
// which allowSceneActivation is true.
struct AsyncOperation {
    bool allowSceneActivation = true;
    bool isDone = false;
    // 0.9 while the loaded scene waits for activation, 1 once it is the active scene.
    float progress = 0.0F;
};

// The chain of scenes: each load replaces the active scene whole at the end of the frame, while
// the objects kept with DontDestroyOnLoad live on in the persistent scene.
class SceneManager {
  public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;

    // Replaces the active scene at the end of this frame. An unknown name throws at once.
    void LoadScene(const std::string& name);
    // Builds the scene now, without waking it; it replaces the active scene at the end of the
    // first frame in which the operation allows activation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return persistent_; }
    // The active scene's name, or empty before the first load.
    std::string activeSceneName() const;

    // The engine's end-of-frame step: swaps in a scene that is due.
    void ApplyPendingChange();

    // Told the name of every scene just before it is built, while the scene before it is still
    // the active one.
    std::function<void(const std::string& name)> beforeBuild;

  private:
    std::unique_ptr<Scene> Build(const std::string& name);
    void SwitchTo(std::unique_ptr<Scene> scene);

    std::map<std::string, SceneBuilder> builders_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::unique_ptr<Scene> active_;
    std::string pendingName_;
    std::unique_ptr<Scene> loaded_;
    std::shared_ptr<AsyncOperation> loadedOperation_;
};

}  // namespace engine
