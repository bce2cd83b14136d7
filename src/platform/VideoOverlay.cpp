/*
 * Shows a timed card in place of a rewarded video and reports how it ended. Build lays out the
 * widgets and has to run before Play, which writes through the pointers it sets. Update adds real
 * time to elapsed_, and Refresh derives the bar, ball, countdown and buttons from it. Both buttons
 * and Escape end in Answer, which hides the card, releases the hold on game time and calls the
 * receiver. A stored onClose_ also marks a video as running.
 */
#include "platform/VideoOverlay.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"

namespace platform {

namespace {

using W = OverlayWidgets;
using engine::Vector2;

constexpr Vector2 kCard{820.0F, 560.0F};
constexpr Vector2 kPitch{700.0F, 150.0F};
constexpr float kBallSize = 40.0F;
constexpr Vector2 kProgress{700.0F, 16.0F};

// Replaces the first "$$$" only: "in $$$ s" with 4 gives "in 4 s". A text without the marker comes
// back unchanged.
std::string WithNumber(const std::string& text, int number) {
    std::string out = text;
    if (const auto at = out.find("$$$"); at != std::string::npos) {
        out.replace(at, 3, std::to_string(number));
    }
    return out;
}

}  // namespace

VideoOverlay& VideoOverlay::Build(engine::Scene& scene, Translate translate) {
    engine::GameObject& canvas = W::Canvas(scene, "rewardedVideo", kSortingOrder);
    auto& overlay = canvas.AddComponent<VideoOverlay>();
    // Kept for later: most labels start empty, and Play and Refresh translate them for each
    // showing.
    overlay.translate = std::move(translate);
    W::Backdrop(scene, canvas);
    engine::GameObject& card =
        W::Shape(scene, canvas, "card", {640.0F, 360.0F}, kCard, engine::Theme::kPanel, 24.0F)
            .gameObject();

    overlay.adText = &engine::Theme::Text(scene, card, "adText", "", {140.0F, 44.0F},
                                          {220.0F, 32.0F}, 22.0F, true);
    overlay.adText->alignment = engine::TextAlignment::Left;
    overlay.adText->color = engine::Theme::kGold;
    engine::Theme::Text(scene, card, "title", "", {410.0F, 100.0F}, {500.0F, 70.0F}, 56.0F, true)
        .text = "TOVENYX";

    // The strip of pitch the ball rolls over: the two greens of the match.
    engine::GameObject& pitch = W::Shape(scene, card, "pitch", {410.0F, 235.0F}, kPitch,
                                         engine::Color::FromRgba8(0x2E, 0x7D, 0x32), 16.0F)
                                    .gameObject();
    // Stripes 1, 3 and 5 of seven, each 100 wide and centred at 150, 350 and 550; the pitch's own
    // green shows between them.
    for (int stripe = 1; stripe < 7; stripe += 2) {
        W::Shape(scene, pitch, "stripe" + std::to_string(stripe),
                 {kPitch.x / 7.0F * (static_cast<float>(stripe) + 0.5F), kPitch.y / 2.0F},
                 {kPitch.x / 7.0F, kPitch.y}, engine::Color::FromRgba8(0x38, 0x8E, 0x3C), 0.0F);
    }
    // The goal the ball rolls into as the video ends: a net and its line.
    W::Shape(scene, pitch, "goalNet", {kPitch.x - 24.0F, kPitch.y / 2.0F}, {32.0F, 96.0F},
             engine::Color::FromRgba8(0xFF, 0xFF, 0xFF, 0x50), 0.0F);
    W::Shape(scene, pitch, "goalLine", {kPitch.x - 6.0F, kPitch.y / 2.0F}, {6.0F, 96.0F},
             engine::Color::White(), 0.0F);
    overlay.ball = &W::Shape(scene, pitch, "ball", {kBallSize, kPitch.y - kBallSize},
                             {kBallSize, kBallSize}, engine::Color::White(), kBallSize / 2.0F)
                        .gameObject();

    overlay.message =
        &engine::Theme::Text(scene, card, "message", "", {410.0F, 345.0F}, {700.0F, 60.0F}, 26.0F);
    W::Shape(scene, card, "progressTrack", {410.0F, 400.0F}, kProgress,
             engine::Color::FromRgba8(0x2A, 0x36, 0x4E), kProgress.y / 2.0F);
    overlay.progressBar = &W::Shape(scene, card, "progressBar", {410.0F, 400.0F}, kProgress,
                                    engine::Theme::kGold, kProgress.y / 2.0F);
    // With this fill Refresh only has to set fillAmount; the bar keeps its size and place.
    overlay.progressBar->fillMethod = engine::Image::FillMethod::Horizontal;
    overlay.countdownText = &engine::Theme::Text(scene, card, "countdownText", "", {410.0F, 432.0F},
                                                 {700.0F, 36.0F}, 24.0F);

    // The callback's reference is bound to the component and not to a local of Build, so it stays
    // good after Build returns, for as long as the component lives.
    overlay.skipButton = &engine::Theme::SecondaryButton(
        scene, card, "SkipVideo", "", {690.0F, 56.0F}, {200.0F, engine::Theme::kTouch},
        [&overlay] { overlay.SkipVideo(); });
    overlay.closeButton = &engine::Theme::PrimaryButton(
        scene, card, "CloseVideo", "", {410.0F, 496.0F}, {280.0F, engine::Theme::kTouch},
        [&overlay] { overlay.CloseVideo(); });
    return overlay;
}

void VideoOverlay::Play(const std::string& placement, float seconds,
                        std::function<void(Result)> onClose) {
    placement_ = placement;
    // Raises shorter times, zero and negative ones included, to one second, so Refresh never
    // divides by zero. At exactly one second the skip button never appears, as the video is done
    // when it would.
    seconds_ = std::max(seconds, kSkipAfterSeconds);
    elapsed_ = 0.0F;
    // Must hold a callable: IsShowing takes an empty one to mean that no video is running.
    onClose_ = std::move(onClose);
    adText->text = translate("Anuncio");
    message->text = translate("VideoRecompensaTexto");
    OverlayWidgets::Caption(*skipButton).text = translate("Saltar");
    OverlayWidgets::Caption(*closeButton).text = translate("Cerrar");
    // Run before the card appears, so that it does not open with the last video's full bar and
    // close button.
    Refresh();
    gameObject().SetActive(true);
    // Paired with the Release in Answer.
    hold_.Hold();
}

// Checks the time itself because Escape also leads here while the button is still hidden.
void VideoOverlay::SkipVideo() {
    if (IsShowing() && elapsed_ >= kSkipAfterSeconds) {
        Answer(Result::Skipped);
    }
}

void VideoOverlay::CloseVideo() {
    if (IsShowing() && elapsed_ >= seconds_) {
        Answer(Result::Finished);
    }
}

bool VideoOverlay::IsShowing() const {
    return gameObject().activeInHierarchy() && static_cast<bool>(onClose_);
}

// Unlike SkipVideo and CloseVideo it asks for no minimum time: whoever calls it ends the running
// video with the given result at once. With none running it does nothing, so a receiver hears only
// once.
void VideoOverlay::Answer(Result result) {
    if (!IsShowing()) {
        return;
    }
    // The receiver may ask for another video at once: this one is over before it hears.
    auto onClose = std::exchange(onClose_, nullptr);
    // Hiding and releasing after the callback would undo the SetActive and Hold of a Play made
    // inside it.
    gameObject().SetActive(false);
    hold_.Release();
    onClose(result);
}

void VideoOverlay::Update() {
    if (!IsShowing()) {
        return;
    }
    // Real time: the video runs on while the game is paused or slowed.
    elapsed_ += engine::Time::unscaledDeltaTime();
    Refresh();
    const bool escape = engine::Input::GetKeyDown("Escape");
    OverlayWidgets::TakeKeys();
    if (escape) {
        // Refresh has just set the buttons for the new time, so this tells a finished video from a
        // running one. In the first second SkipVideo ignores the key.
        if (closeButton->gameObject().activeSelf()) {
            CloseVideo();
        } else {
            SkipVideo();
        }
    }
}

void VideoOverlay::Refresh() {
    // Clamped because the last frame usually steps past the end.
    const float progress = std::clamp(elapsed_ / seconds_, 0.0F, 1.0F);
    progressBar->fillAmount = progress;
    // The ball rolls once across the strip and bounces three times on the way.
    const float travel = kPitch.x - 2.0F * kBallSize;
    // The sine is zero at progress 0, 1/3, 2/3 and 1 and peaks halfway between, at 150 - 80 = 70.
    const float bounce =
        std::abs(std::sin(progress * 3.0F * 3.14159265F)) * (kPitch.y - 2.0F * kBallSize);
    // The ball goes from x 40 to 660. The bounce is subtracted because y grows downwards: from 110
    // at rest to 40 at the top.
    ball->GetComponent<engine::UiRect>()->Place(
        {kBallSize + travel * progress, kPitch.y - kBallSize - bounce}, {kBallSize, kBallSize});
    const bool done = elapsed_ >= seconds_;
    // Rounded up, so 4.2 seconds left reads 5 and a running video never shows 0.
    countdownText->text = done ? translate("RecompensaLista")
                               : WithNumber(translate("RecompensaEn"),
                                            static_cast<int>(std::ceil(seconds_ - elapsed_)));
    // At most one of the two buttons is active, and neither during the first second.
    skipButton->gameObject().SetActive(!done && elapsed_ >= kSkipAfterSeconds);
    closeButton->gameObject().SetActive(done);
}

}  // namespace platform
