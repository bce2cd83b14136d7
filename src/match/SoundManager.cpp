#include "match/SoundManager.hpp"

#include "engine/render/AudioSource.hpp"

namespace match {

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void SoundManager::PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (source != nullptr && clip != nullptr) {
        source->PlayOneShot(clip);
    }
}

}  // namespace match
