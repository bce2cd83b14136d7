/*
 * Maps names to scene builders and replaces the active scene only in ApplyPendingChange. LoadScene
 * just notes the name, so the last of several calls before that step wins; LoadSceneAsync builds
 * at once and parks the result until its operation allows activation. A noted name goes first, and
 * a parked scene then waits for a later call.
 */
#include "engine/SceneManager.hpp"

#include <stdexcept>

namespace engine {

SceneManager::SceneManager() {
    persistent_.Activate();
}

SceneManager::~SceneManager() {
    loaded_.reset();
    active_.reset();
    persistent_.End();
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return builders_.contains(name);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        throw std::invalid_argument("no scene named '" + name + "'");
    }
    pendingName_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        throw std::invalid_argument("no scene named '" + name + "'");
    }
    loaded_ = Build(name);
    loadedOperation_ = std::make_shared<AsyncOperation>();
    loadedOperation_->progress = 0.9F;
    return loadedOperation_;
}

std::string SceneManager::activeSceneName() const {
    return active_ == nullptr ? std::string{} : active_->name();
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    if (beforeBuild) {
        beforeBuild(name);
    }
    auto scene = std::make_unique<Scene>(name);
    scene->SuspendWaking();
    builders_.at(name)(*scene);
    scene->ResumeWaking();
    return scene;
}

void SceneManager::SwitchTo(std::unique_ptr<Scene> scene) {
    if (active_ != nullptr) {
        // Ends the old scene while activeScene() still returns it; the assignment below destroys
        // it.
        active_->End();
    }
    active_ = std::move(scene);
    active_->Activate();
}

void SceneManager::ApplyPendingChange() {
    if (!pendingName_.empty()) {
        const std::string name = std::move(pendingName_);
        // A moved-from string need not be empty. Cleared before Build, so a LoadScene made by a
        // builder is kept for the next call.
        pendingName_.clear();
        SwitchTo(Build(name));
        return;
    }
    if (loaded_ != nullptr && loadedOperation_->allowSceneActivation) {
        SwitchTo(std::move(loaded_));
        loadedOperation_->progress = 1.0F;
        loadedOperation_->isDone = true;
        loadedOperation_.reset();
    }
}

}  // namespace engine
