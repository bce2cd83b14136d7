/*
 * Supplies the dance clips and the animator states made from them, and keeps one live instance for
 * others to reach. DanceClips turns the shared catalog into looping clips, and Controller joins
 * those with the idle state, celebrations and result poses. Awake and OnDestroy maintain the
 * instance pointer.
 */
#include "profile/Bailes.hpp"

#include <algorithm>
#include <map>
#include <string>

#include "engine/GameObject.hpp"
#include "profile/DanceCatalog.hpp"

namespace profile {

namespace {

// Seconds of one pass of a dance: the quick steps loop fast, the showy moves take their time.
float ClipLength(std::string_view name) {
    // Matched by exact name, capitals included; a name not listed lasts 1.2 seconds.
    static const std::map<std::string_view, float> lengths = {
        {"Aplauso", 0.8F},   {"Irlandes", 0.9F}, {"HiloDental", 0.7F},    {"Fever", 1.6F},
        {"Girovan", 1.4F},   {"Girovan2", 1.2F}, {"Levitar", 2.4F},       {"Trambol", 1.1F},
        {"Caballero", 1.8F}, {"Vortik", 1.0F},   {"Hype", 0.6F},          {"Loser", 1.5F},
        {"Lose", 1.5F},      {"Robot", 1.6F},    {"HammerTime", 0.8F},    {"Superhero", 2.0F},
        {"perder1", 2.0F},   {"Perder2", 1.6F},  {"empate1cansao", 2.2F}, {"empate2", 1.8F}};
    const auto it = lengths.find(name);
    return it != lengths.end() ? it->second : 1.2F;
}

}  // namespace

// An unknown name gives the first clip, so null comes back only when the list is empty. The
// pointer leads into `bailes` and must not be kept across changes to it.
const Bailes::Clip* Bailes::GetBailebyName(std::string_view baile) const {
    const auto it = std::find_if(bailes.begin(), bailes.end(),
                                 [&](const Clip& clip) { return clip.name == baile; });
    if (it != bailes.end()) {
        return &*it;
    }
    return bailes.empty() ? nullptr : &bailes.front();
}

std::vector<Bailes::Clip> Bailes::DanceClips() {
    std::vector<Clip> clips;
    for (const Dance& dance : DanceCatalog::Shared().dances()) {
        clips.push_back(Clip{dance.key, ClipLength(dance.key), true, 1.0F});
    }
    return clips;
}

std::shared_ptr<const engine::AnimatorController> Bailes::Controller() {
    // Built on the first call and shared by all later ones, so catalog changes after that do not
    // reach it.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->states.push_back({std::string(kIdleState), 2.0F, true, 1.0F});
        const auto add = [&](std::string_view name, bool loop) {
            // The first state of a name wins; a dance that is also a celebration is added once.
            if (c->FindState(std::string(name)) == nullptr) {
                c->states.push_back({std::string(name), ClipLength(name), loop, 1.0F});
            }
        };
        for (const Clip& clip : DanceClips()) {
            add(clip.name, true);
        }
        for (const std::string_view name : kCelebrationStates) {
            add(name, true);
        }
        for (const std::string_view name : kResultPoses) {
            add(name, true);
        }
        c->defaultState = std::string(kIdleState);
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void Bailes::Awake() {
    // A second instance destroys its own object and returns before it can replace the first.
    if (instance != nullptr && instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    if (gameObject().transform().parent() == nullptr) {
        engine::GameObject::DontDestroyOnLoad(gameObject());
    }
}

void Bailes::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the one still in use.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace profile
