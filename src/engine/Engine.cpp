/*
 * Runs the frame loop and keeps track of which engine is current. Each engine remembers the one it
 * displaced and puts it back when it ends, so engines and CurrentScopes must end in the reverse
 * order of their making. Frame takes the persistent scene and then the active one through each
 * phase before the next phase begins.
 */
#include "engine/Engine.hpp"

#include <stdexcept>

#include "engine/LocalDateTime.hpp"
#include "engine/MemoryPrefsStore.hpp"
#include "engine/render/NullAudioDevice.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine {

Engine::Engine(std::unique_ptr<PrefsStore> prefs, std::uint64_t seed)
    : random_(seed),
      effectsRandom_(~seed),
      prefs_(prefs != nullptr ? std::move(prefs) : std::make_unique<MemoryPrefsStore>()),
      audio_(std::make_unique<NullAudioDevice>()),
      eventSystem_(std::make_unique<EventSystem>(*this)),
      previous_(current_) {
    current_ = this;
    // The clock is shared by the whole process: an empty one drops whatever was set before, and
    // Now reads the system time again.
    LocalDateTime::SetClock({});
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Scenes end while the engine is still current: their OnDestroy hooks may reach it.
    scenes_.reset();
    current_ = previous_;
}

void Engine::NoneRunning() {
    throw std::logic_error("no engine is running");
}

Engine::CurrentScope::CurrentScope(Engine& engine) : previous_(current_) {
    current_ = &engine;
}

Engine::CurrentScope::~CurrentScope() {
    current_ = previous_;
}

void Engine::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    audio_ = device != nullptr ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void Engine::PostUiEvent(std::function<void()> event) {
    uiEvents_.push_back(std::move(event));
}

template <class Step>
void Engine::ForEachScene(Step step) {
    step(scenes_->persistentScene());
    if (Scene* active = scenes_->activeScene()) {
        step(*active);
    }
}

void Engine::Frame(double realDeltaSeconds, const std::function<void()>& draw) {
    clock_.Advance(realDeltaSeconds);

    if (!uiEvents_.empty()) {
        // The queue is moved out before it runs, so an event that posts another does not grow the
        // list being walked; the new one waits for the next frame.
        auto events = std::move(uiEvents_);
        uiEvents_.clear();
        for (auto& event : events) {
            event();
        }
    }
    eventSystem_->ReadNavigationKeys(input_);

    ForEachScene([](Scene& s) { s.RunStarts(); });
    ForEachScene([](Scene& s) { s.RunUpdates(); });
    ForEachScene([this](Scene& s) {
        if (SceneSimulation* sim = s.simulation()) {
            sim->Advance(clock_.deltaTime());
        }
    });
    routines_.ResumeTimed();
    ForEachScene([](Scene& s) { s.RunLateUpdates(); });
    if (draw) {
        draw();
    }
    routines_.ResumeEndOfFrame();
    ForEachScene([](Scene& s) { s.FlushDestroyed(); });
    // Comes after every walk over the scenes, so that none of them has its scene changed midway.
    scenes_->ApplyPendingChange();
    input_.EndFrame();
}

}  // namespace engine
