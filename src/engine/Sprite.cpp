/*
 * Paints a deferred sprite on the first request for its pixels and keeps the result in a Deferral
 * shared by its copies; other sprites answer from their own pixels_.
 */
#include "engine/Sprite.hpp"

#include <atomic>
#include <mutex>

namespace engine {

class Sprite::Deferral {
  public:
    explicit Deferral(Painter painter) : painter_(std::move(painter)) {}

    const PixelData& Get() {
        // If the painter throws, the flag stays unset and the next call paints again.
        std::call_once(once_, [this] {
            Sprite painted = painter_();
            // A painter may return another deferred sprite, whose pixels are copied because its
            // own copies may share them.
            pixels_ = painted.deferred_ ? painted.Pixels() : std::move(painted.pixels_);
            painter_ = nullptr;
            painted_.store(true, std::memory_order_release);
        });
        return pixels_;
    }
    bool Painted() const { return painted_.load(std::memory_order_acquire); }

  private:
    std::once_flag once_;
    std::atomic<bool> painted_{false};
    Painter painter_;
    PixelData pixels_;
};

Sprite Sprite::Deferred(std::string name, int width, int height, Painter painter) {
    Sprite sprite(std::move(name), width, height, {});
    sprite.deferred_ = std::make_shared<Deferral>(std::move(painter));
    return sprite;
}

const Sprite::PixelData& Sprite::Pixels() const {
    return deferred_ ? deferred_->Get() : pixels_;
}

bool Sprite::IsPainted() const {
    return !deferred_ || deferred_->Painted();
}

}  // namespace engine
