/*
 * Builds the pop-up in which the user picks a player, and wires it to a PlayerSelectionManager
 * that sits on the pop-up's outer object. Card makes one carousel page per roster player, and the
 * manager receives the cards, the carousel, the unlocked count and the balloon as pointers. A page
 * turn reaches the manager first and the caller's callback second. The roster order ties
 * everything together: page index, item index and roster index are the same number.
 */
#include "scenes/PlayerSelectionPanel.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/PlayerInfoBalloon.hpp"
#include "profile/PlayerRoster.hpp"
#include "profile/PlayerSelectionItem.hpp"
#include "profile/PlayerSelectionManager.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using engine::Vector2;

// A page is 30 units wider than its card, which leaves that gap between neighbours; a card is
// centred in its page at (130, 150).
constexpr Vector2 kCard{230.0F, 300.0F};
constexpr float kPage = 260.0F;

// Returns the item component of the new page, with its pictures and labels already connected. The
// number counts from 1 and picks the avatar, while the name and the hours to unblock come from the
// player.
profile::PlayerSelectionItem& Card(engine::Scene& scene, GameObject& content,
                                   const profile::PlayerRoster::Player& player, int number) {
    GameObject& page = Theme::Element(scene, content, player.name, {}, {kPage, kCard.y});
    GameObject& frame = Theme::Element(scene, page, "Marco", {kPage / 2.0F, kCard.y / 2.0F}, kCard);
    auto& item = page.AddComponent<profile::PlayerSelectionItem>();
    item.border = &frame.AddComponent<engine::Image>();
    item.border->cornerRadius = Theme::kCorner;
    item.border->raycastTarget = false;
    item.activeBorder = Theme::kGold;
    item.inactiveBorder = Theme::kRaised;
    // The portrait is the button itself: its caption is empty and its own graphic becomes the
    // avatar. The callback keeps a reference to the item, which lives on the page that holds this
    // button.
    engine::Button& press =
        Theme::SecondaryButton(scene, frame, "PlayerPressed", "", {kCard.x / 2.0F, 116.0F},
                               {200.0F, 200.0F}, [&item] { item.PlayerPressed(); });
    // The cast is unchecked, so it relies on the button's target graphic being an Image.
    item.avatar = static_cast<engine::Image*>(press.targetGraphic);
    item.avatar->preserveAspect = true;
    item.activeSprite = profile::ImagesHelper::GetGameAvatar(number);
    // Both states show the same picture; the active and inactive cards differ in the colour of
    // their border.
    item.inactiveSprite = item.activeSprite;
    item.avatar->sprite = item.activeSprite;
    item.avatar->color = engine::Color::White();
    item.hoursToUnblock = player.hoursToUnblock;
    item.playerName =
        &Theme::Text(scene, frame, "playerName", player.name, {kCard.x / 2.0F, 244.0F},
                     {kCard.x - Theme::kStep, 40.0F}, Theme::kBodySize, true);
    // While locked, the face is veiled and the time left shows over it: the veil is the
    // "unlocks in" caption's own object, so that both go together once the player unlocks.
    GameObject& veil =
        Theme::Element(scene, frame, "timerLabel", {kCard.x / 2.0F, 116.0F}, {200.0F, 200.0F});
    auto& shade = veil.AddComponent<engine::Image>();
    shade.color = Theme::kBackdrop;
    shade.cornerRadius = Theme::kCorner;
    // The veil covers exactly the button's 200 by 200 square, so it must let presses through to
    // the portrait beneath.
    shade.raycastTarget = false;
    item.timerLabel = &veil.AddComponent<engine::Label>();
    item.timerLabel->fontSize = Theme::kSmallSize;
    item.timerLabel->color = Theme::kMuted;
    item.timerLabel->alignment = engine::TextAlignment::Top;
    item.timerLabel->raycastTarget = false;
    UiFactory::Translate(*item.timerLabel, "DesbloqueaEn");
    item.timer = &Theme::Text(scene, veil, "timer", "", {100.0F, 110.0F}, {190.0F, 50.0F},
                              Theme::kHeadingSize, true);
    item.timer->color = Theme::kGold;
    return item;
}

}  // namespace

GameObject& PlayerSelectionPanel::Build(engine::Scene& scene, GameObject& canvas,
                                        std::function<void()> chosen) {
    GameObject& window = Theme::PopUp(scene, canvas, "PlayerSelection", {1200.0F, 580.0F}, "");
    // PopUp hands back the inner window; its parent is the object that is shown, hidden and
    // returned to the caller.
    GameObject& panel = *window.parent();
    // The pop-up is made with an empty title, and its label is then found by name to receive the
    // translation key. The lookup is not checked, so the child "Title" has to exist.
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(),
                         "ElegirJugador");
    auto& manager = panel.AddComponent<profile::PlayerSelectionManager>();
    manager.unlockedText = &Theme::Text(scene, window, "unlockedText", "", {600.0F, 104.0F},
                                        {500.0F, 36.0F}, Theme::kBodySize);
    manager.unlockedText->color = Theme::kMuted;

    engine::Carousel& carousel =
        UiFactory::Carousel(scene, window, "Carrusel", {600.0F, 270.0F}, {1000.0F, kCard.y}, kPage);
    GameObject& content = carousel.content->gameObject();
    const auto& players = profile::PlayerRoster::Shared().players();
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The third player, for example, has i = 2: avatar 3, items[2] and carousel page 2.
        // Reordering one of these without the others would select the wrong player.
        manager.items.push_back(&Card(scene, content, players[i], static_cast<int>(i) + 1));
    }
    // The manager takes in the new page before the callback runs, so that the callback already
    // finds the new choice in place.
    carousel.onPageChanged.AddListener([&manager, chosen = std::move(chosen)](int page) {
        manager.SelectionChanged(page);
        chosen();
    });
    manager.scroll = &carousel;

    GameObject& balloon =
        Theme::Element(scene, window, "infoBalloon", {600.0F, 500.0F}, {900.0F, 124.0F});
    auto& face = balloon.AddComponent<engine::Image>();
    face.color = Theme::kRaised;
    face.cornerRadius = Theme::kCorner;
    face.raycastTarget = false;
    auto& info = balloon.AddComponent<profile::PlayerInfoBalloon>();
    info.playerName = &Theme::Text(scene, balloon, "playerName", "", {450.0F, 26.0F},
                                   {860.0F, 40.0F}, Theme::kHeadingSize, true);
    info.playerName->color = Theme::kGold;
    info.skillName = &Theme::Text(scene, balloon, "skillName", "", {450.0F, 66.0F}, {860.0F, 32.0F},
                                  Theme::kBodySize, true);
    info.skillDesc = &Theme::Text(scene, balloon, "skillDesc", "", {450.0F, 102.0F},
                                  {860.0F, 40.0F}, Theme::kSmallSize);
    manager.infoBalloon = &info;
    // The balloon has a hidden state of its own, so showing the panel does not by itself bring it
    // up.
    balloon.SetActive(false);
    panel.SetActive(false);
    return panel;
}

}  // namespace scenes
