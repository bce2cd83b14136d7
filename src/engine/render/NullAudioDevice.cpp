/*
 * Hands out rising voice numbers, the first being 1, without playing.
 */
#include "engine/render/NullAudioDevice.hpp"

namespace engine {

AudioDevice::Voice NullAudioDevice::Start(std::shared_ptr<const AudioClip>, float, bool) {
    return ++next_;
}

}  // namespace engine
