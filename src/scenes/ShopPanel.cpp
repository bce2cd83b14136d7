/*
 * Builds the shop as a hidden pop-up: a character that tries things on at the left, three tabs of
 * paged cards at the right, and two more pop-ups for a purchase made and for too little money.
 * Build first makes the ElementosTienda and FelicitacionCompra components, because the cards take
 * pointers to both. Tab then deals the catalogue's entries onto pages, and Card turns an entry
 * into an AvatarItem whose fields point at the widgets just made. From there on the buttons call
 * the item's methods, and the item reaches the character through alElegir. The objects stay in the
 * scene after Build returns, so the handlers keep references to them.
 */
#include "scenes/ShopPanel.hpp"

#include <array>
#include <string>
#include <vector>

#include "engine/render/Animator.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"
#include "profile/AvatarItem.hpp"
#include "profile/Bailes.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ElementosTienda.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/FelicitacionCompra.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitWardrobe.hpp"
#include "profile/ShopCatalog.hpp"
#include "scenes/PrizeSymbols.hpp"
#include "scenes/UiFactory.hpp"
#include "shell/SoundManagerHome.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using engine::Vector2;
using profile::AvatarItem;
using profile::ShopItem;
using profile::TipoObjeto;

constexpr Vector2 kWindow{1240.0F, 690.0F};
// Room for one page of cards with their margins and gaps: across, 4 + 4 * 190 + 3 * 14 = 806 of
// 810; down, 6 + 2 * 222 + 16 = 466 of 470. A larger card or gap needs a larger list.
constexpr Vector2 kList{810.0F, 470.0F};
constexpr Vector2 kCard{190.0F, 222.0F};
constexpr int kColumns = 4;
// Two full rows of kColumns. Change the two together, since Card derives the row from slot /
// kColumns and a third row would fall below kList.
constexpr int kPerPage = 8;

// In the order of the skills' ids, which start at 301; CardName finds a name by its place here, so
// the order matters.
constexpr std::array<const char*, 8> kSkillNames = {
    "skill_push",   "skill_powershot", "skill_magnet",         "skill_giant",
    "skill_sprint", "skill_teleport",  "skill_remote_control", "skill_multiply"};

// What the shop sets on every item: where it belongs and what choosing it shows.
struct ShopParts {
    // Neither pointer is owned: both components belong to the shop's panel, and all the cards
    // share them.
    profile::ElementosTienda* tienda;
    profile::FelicitacionCompra* felicitacion;
    std::function<void(const AvatarItem&)> alElegir;
};

// Writes the raw key first and then puts a translation over it, so an entry of a type without a
// branch below still shows its key. The label is centred in the "grupoNormal" element, which is
// kCard.x - kStep wide and 30 high, hence the 15.
engine::Label& CardName(engine::Scene& scene, GameObject& card, const ShopItem& entry) {
    engine::Label& name =
        Theme::Text(scene, card, "Nombre", entry.key, {(kCard.x - Theme::kStep) / 2.0F, 15.0F},
                    {kCard.x - Theme::kStep, 30.0F}, Theme::kSmallSize, true);
    if (entry.tipo == TipoObjeto::skill) {
        // Id 301 gives 0, "skill_push", and 308 gives 7, "skill_multiply"; 309 would start again
        // at 0, so the remainder keeps the index inside the array.
        UiFactory::Translate(name, kSkillNames[static_cast<std::size_t>(entry.id - 301) % 8]);
    } else if (entry.tipo == TipoObjeto::camiseta) {
        // The text's key is made from the item's, so a new kit needs a text under "kit_" and its
        // key, as a new dance does under "dance_".
        UiFactory::Translate(name, "kit_" + entry.key);
    } else if (entry.tipo == TipoObjeto::baile) {
        UiFactory::Translate(name, "dance_" + entry.key);
    } else if (entry.tipo == TipoObjeto::dinero) {
        UiFactory::Translate(name, "cash");
    }
    return name;
}

// Makes all the looks of a card at once (normal, bought, video, locked) and hides those that do
// not apply at first; the AvatarItem gets pointers to the parts so that it can switch between
// them. The slot is the place on the page, 0 to 7, not in the whole list.
AvatarItem& Card(engine::Scene& scene, GameObject& page, const ShopItem& entry, int slot,
                 const ShopParts& parts) {
    // Positions are centres. Slot 5 is column 1, row 1: x = 95 + 4 + 204 = 303 and y = 111 + 6 +
    // 238 = 355.
    const float x = kCard.x / 2.0F + 4.0F + static_cast<float>(slot % kColumns) * (kCard.x + 14.0F);
    const float y = kCard.y / 2.0F + 6.0F + static_cast<float>(slot / kColumns) * (kCard.y + 16.0F);
    GameObject& card = Theme::Element(scene, page, entry.key, {x, y}, kCard);
    auto& item = card.AddComponent<AvatarItem>();
    item.tipoObjeto = entry.tipo;
    item.nombreItem = entry.key;
    item.IDItem = entry.id;
    item.precio = entry.price;
    item.tienda = parts.tienda;
    item.felicitacion = parts.felicitacion;
    item.alElegir = parts.alElegir;

    // The gold image fills the whole card and the face, made after it, is 10 smaller each way, so
    // a chosen card shows a gold rim 5 wide. Made the other way round, the gold would cover the
    // face.
    GameObject& frame =
        Theme::Element(scene, card, "marcoSeleccionado", {kCard.x / 2.0F, kCard.y / 2.0F}, kCard);
    auto& gold = frame.AddComponent<engine::Image>();
    gold.color = Theme::kGold;
    gold.cornerRadius = Theme::kCorner;
    gold.raycastTarget = false;
    item.marcoSeleccionado = &frame;
    frame.SetActive(false);
    GameObject& face = Theme::Element(scene, card, "Fondo", {kCard.x / 2.0F, kCard.y / 2.0F},
                                      {kCard.x - 10.0F, kCard.y - 10.0F});
    item.border = &face.AddComponent<engine::Image>();
    item.border->color = Theme::kRaised;
    item.border->cornerRadius = Theme::kCorner;
    item.border->raycastTarget = false;

    // The picture is what one presses to equip (or, for a kit or dance, to try on).
    item.avatar = &PrizeSymbols::Tile(scene, card, "Equipar", {kCard.x / 2.0F, 64.0F}, 108.0F);
    entry.picture.ShowOn(*item.avatar);
    // The tile has to take the pointer for the button added to it to be pressed, whereas the frame
    // and the face let it through.
    item.avatar->raycastTarget = true;
    auto& choose = item.avatar->gameObject().AddComponent<engine::Button>();
    choose.targetGraphic = item.avatar;
    // The item is a component of this card and the button sits on a child of it, so the captured
    // reference lasts as long as the button.
    choose.AddListener([&item] { item.Equipar(); });

    if (entry.tipo == TipoObjeto::skill) {
        GameObject& uses =
            Theme::Element(scene, card, "Usos", {kCard.x - 34.0F, 28.0F}, {52.0F, 40.0F});
        auto& badge = uses.AddComponent<engine::Image>();
        badge.color = Theme::kPanelSolid;
        badge.cornerRadius = 12.0F;
        badge.raycastTarget = false;
        // Set for skills alone; on other cards usosSkill keeps its initial value, so code that
        // writes the count has to allow for that.
        item.usosSkill = &Theme::Text(scene, uses, "usosSkill", "", {26.0F, 20.0F}, {50.0F, 36.0F},
                                      Theme::kSmallSize, true);
        item.usosSkill->color = Theme::kGold;
    }
    // The bought text, the buy button and the video button share one spot, centred at y 182, so no
    // more than one of them should be active at a time.
    item.textoComprado =
        &UiFactory::Translate(
             Theme::Text(scene, card, "textoComprado", "", {kCard.x / 2.0F, 182.0F},
                         {kCard.x - Theme::kStep, 40.0F}, Theme::kBodySize, true),
             "Comprado")
             .gameObject();
    item.textoComprado->GetComponent<engine::Label>()->color = Theme::kGold;
    item.textoComprado->SetActive(false);

    // The name and the price are the normal look; the lock veils them.
    GameObject& normal = Theme::Element(scene, card, "grupoNormal", {kCard.x / 2.0F, 132.0F},
                                        {kCard.x - Theme::kStep, 30.0F});
    item.grupoNormal = &normal;
    CardName(scene, normal, entry);
    item.botonComprar = &Theme::PrimaryButton(scene, card, "Comprar", "", {kCard.x / 2.0F, 182.0F},
                                              {170.0F, Theme::kTouch}, [&item] { item.Comprar(); });
    item.botonCompra = &item.botonComprar->gameObject();
    // The button is made without a caption and its own "Text" child is handed to the item, which
    // shows the price there.
    item.precioText =
        item.botonComprar->gameObject().FindChild("Text")->GetComponent<engine::Label>();
    const bool cashEntry = entry.tipo == TipoObjeto::dinero;
    engine::Button& video = UiFactory::Translate(
        Theme::SecondaryButton(scene, card, cashEntry ? "VerVideoPorCash" : "VerVideoPorItem", "",
                               {kCard.x / 2.0F, 182.0F}, {170.0F, Theme::kTouch},
                               [&item, cashEntry] {
                                   if (cashEntry) {
                                       item.VerVideoPorCash();
                                   } else {
                                       item.VerVideoPorItem("");
                                   }
                               }),
        "VerVideo");
    item.publi = &video.gameObject();
    // A cash entry starts with the video in place of a price, and everything else with the buy
    // button.
    if (cashEntry) {
        item.botonCompra->SetActive(false);
    } else {
        item.publi->SetActive(false);
    }

    // Locked: veiled, with the division that unlocks it and the video that unlocks it now.
    GameObject& block = Theme::Element(scene, card, "grupoBlock", {kCard.x / 2.0F, kCard.y / 2.0F},
                                       {kCard.x - 10.0F, kCard.y - 10.0F});
    // Made last, so that it lies over the picture and the buttons. Its children are placed from
    // its own corner: it is 180 wide, so their middle is at 90 and not at the card's 95.
    item.grupoBlock = &block;
    auto& veil = block.AddComponent<engine::Image>();
    veil.color = Theme::kBackdrop;
    veil.cornerRadius = Theme::kCorner;
    item.divBlock = &Theme::Text(scene, block, "divBlock", "", {(kCard.x - 10.0F) / 2.0F, 80.0F},
                                 {170.0F, 50.0F}, Theme::kHeadingSize, true);
    item.divBlock->color = Theme::kGold;
    UiFactory::Translate(Theme::SecondaryButton(
                             scene, block, "UnLockByVideo", "", {(kCard.x - 10.0F) / 2.0F, 172.0F},
                             {170.0F, Theme::kTouch}, [&item] { item.UnLockByVideo(); }),
                         "Desbloquear");
    block.SetActive(false);
    return item;
}

// One tab: its items on pages of a carousel "Carrusel" with its arrows, all hidden unless the
// tab is chosen.
GameObject& Tab(engine::Scene& scene, GameObject& window, const std::string& name,
                const std::vector<ShopItem>& entries, std::vector<AvatarItem*>& into,
                const ShopParts& parts) {
    GameObject& tab = Theme::Stretched(scene, window, name);
    engine::Carousel& carousel =
        UiFactory::Carousel(scene, tab, "Carrusel", {740.0F, 400.0F}, kList, kList.x);
    GameObject& content = carousel.content->gameObject();
    GameObject* page = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries 0 to 7 go on "Pagina1", and entry 8 opens "Pagina2". Entry 0 always opens a
        // page, so page is set before Card uses it; an empty list leaves the carousel without
        // pages.
        if (i % kPerPage == 0) {
            page = &Theme::Element(scene, content, "Pagina" + std::to_string(i / kPerPage + 1), {},
                                   kList);
        }
        AvatarItem& item = Card(scene, *page, entries[i], static_cast<int>(i % kPerPage), parts);
        // Cash cards are shown but stay out of the shop's list, which therefore holds just things
        // that can be owned.
        if (entries[i].tipo != TipoObjeto::dinero) {
            into.push_back(&item);
        }
    }
    return tab;
}

// Fills in the component that lives on the shop's panel, while the window itself hangs from the
// canvas. PopUp returns the inner window; its parent is the whole pop-up, and that is what has to
// be shown and hidden.
void Celebration(engine::Scene& scene, GameObject& canvas, profile::FelicitacionCompra& pop,
                 const std::vector<ShopItem>& skills) {
    GameObject& window = Theme::PopUp(scene, canvas, "FelicitacionCompra", {640.0F, 440.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "Enhorabuena");
    pop.popUp = window.parent();
    GameObject& confetti = UiFactory::Confetti(scene, *pop.popUp);
    pop.confeti = &confetti;
    pop.icono = &PrizeSymbols::Tile(scene, window, "icono", {320.0F, 170.0F}, 150.0F);
    pop.hasObtenido = &Theme::Text(scene, window, "hasObtenido", "", {320.0F, 290.0F},
                                   {580.0F, 60.0F}, Theme::kHeadingSize, true);
    for (const ShopItem& skill : skills) {
        // The pictures are copied in the order of the catalogue, so place i here is the
        // catalogue's skill i. Kits and dances get one fixed symbol each.
        pop.skills.push_back(skill.picture);
    }
    pop.camiseta = {Theme::kUser, "\u2605", nullptr};
    pop.baile = {Theme::kRival, "\u266B", nullptr};
    pop.iconoSkill = {Theme::kGold, "\u2605", nullptr};
    engine::Button& close = *window.FindChild("Cerrar")->GetComponent<engine::Button>();
    close.AddListener([&pop] { pop.Cerrar(); });
    Theme::PrimaryButton(scene, window, "Aceptar", "OK", {320.0F, 380.0F}, {200.0F, Theme::kTouch},
                         [&pop] { pop.Cerrar(); });
    pop.popUp->SetActive(false);
}

// Returns the whole pop-up, already hidden, for the shop to show; "OK" hides it again without
// going through a component.
GameObject& NoCash(engine::Scene& scene, GameObject& canvas) {
    GameObject& window = Theme::PopUp(scene, canvas, "NoCashPopUp", {640.0F, 340.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(),
                         "NoTienesDinero");
    UiFactory::Translate(Theme::Text(scene, window, "ConsigueMasDinero", "", {320.0F, 170.0F},
                                     {560.0F, 100.0F}, Theme::kBodySize),
                         "ConsigueMasDinero");
    Theme::PrimaryButton(scene, window, "Aceptar", "OK", {320.0F, 280.0F}, {200.0F, Theme::kTouch},
                         [&window] { window.parent()->SetActive(false); });
    window.parent()->SetActive(false);
    return *window.parent();
}

}  // namespace

GameObject& ShopPanel::Build(engine::Scene& scene, GameObject& canvas) {
    GameObject& window = Theme::PopUp(scene, canvas, "PanelTienda", kWindow, "");
    GameObject& panel = *window.parent();
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(), "Tienda");

    UiFactory::Wallet(scene, window, {150.0F, 50.0F});

    // The character tries on what is chosen; closing the shop leaves it in what is equipped.
    GameObject& stage = Theme::Panel(scene, window, "Vestidor", {140.0F, 400.0F}, {220.0F, 470.0F});
    engine::MeshRenderer& body =
        Theme::Character(scene, stage, "Personaje", {110.0F, 240.0F}, {200.0F, 400.0F},
                         profile::ImagesHelper::GetPlayerSelectedByUser());
    auto& animator = body.gameObject().AddComponent<engine::Animator>();
    animator.SetController(profile::Bailes::Controller());
    auto& dressing = body.gameObject().AddComponent<profile::EquipacionPersonaje>();
    dressing.personaje = &body;
    dressing.equipaciones = profile::KitWardrobe::Equipaciones();
    // Trying on changes the mesh's material or the dance played, not what is equipped. Kit 1 wears
    // material 0; an id of 0 becomes a huge index once cast and fails the bounds check. Skills and
    // cash match neither branch and change nothing.
    const auto alElegir = [&body, &animator, &dressing](const AvatarItem& item) {
        const auto index = static_cast<std::size_t>(item.IDItem - 1);
        if (item.tipoObjeto == TipoObjeto::camiseta && index < dressing.equipaciones.size()) {
            body.SetMaterial(dressing.equipaciones[index]);
        } else if (item.tipoObjeto == TipoObjeto::baile) {
            animator.Play(item.nombreItem);
        }
    };

    auto& tienda = panel.AddComponent<profile::ElementosTienda>();
    auto& felicitacion = panel.AddComponent<profile::FelicitacionCompra>();
    const ShopParts parts{&tienda, &felicitacion, alElegir};
    const auto& catalog = profile::ShopCatalog::Shared();
    // A copy, because the cash is added after the skills to share their tab. The celebration below
    // takes catalog.skills() itself, without the cash.
    std::vector<ShopItem> skillsAndCash = catalog.skills();
    skillsAndCash.insert(skillsAndCash.end(), catalog.cash().begin(), catalog.cash().end());
    // The order has to match tabButtons, since button i shows tab i.
    GameObject* tabs[] = {
        &Tab(scene, window, "Equipaciones", profile::ShopCatalog::Camisetas(), tienda.camisetas,
             parts),
        &Tab(scene, window, "Bailes", profile::ShopCatalog::Bailes(), tienda.bailes, parts),
        &Tab(scene, window, "Habilidades", skillsAndCash, tienda.skills, parts)};
    const struct {
        const char* name;
        const char* caption;
    } tabButtons[] = {{"VerEquipaciones", "Equipaciones"},
                      {"VerBailes", "Bailes"},
                      {"VerHabilidades", "Habilidades"}};
    std::vector<engine::Button*> buttons;
    // Made without a handler, because a press recolours all three buttons and so needs the full
    // list first; the listeners are added once show exists.
    for (std::size_t i = 0; i < 3; ++i) {
        buttons.push_back(&UiFactory::Translate(
            Theme::SecondaryButton(scene, window, tabButtons[i].name, "",
                                   {560.0F + 220.0F * static_cast<float>(i), 124.0F},
                                   {200.0F, Theme::kTouch}, {}),
            tabButtons[i].caption));
    }
    // Captures the two lists of pointers by value: they are locals of Build, and the listeners run
    // long after it has returned.
    const auto show = [tabs, buttons](std::size_t chosen) {
        for (std::size_t i = 0; i < 3; ++i) {
            tabs[i]->SetActive(i == chosen);
            buttons[i]->targetGraphic->color = i == chosen ? Theme::kGold : Theme::kRaised;
            buttons[i]->gameObject().FindChild("Text")->GetComponent<engine::Label>()->color =
                i == chosen ? Theme::kInk : Theme::kText;
        }
    };
    for (std::size_t i = 0; i < 3; ++i) {
        buttons[i]->AddListener([show, i] { show(i); });
    }
    // Without this first call all three tabs would be active, one over another.
    show(0);
    // Leaving the shop, every character of the screen (this one, the home screen's) is dressed
    // again in the kit now equipped, and this one dances the equipped dance.
    window.FindChild("Cerrar")->GetComponent<engine::Button>()->AddListener([&scene, &animator] {
        for (auto* character : scene.FindObjectsOfType<profile::EquipacionPersonaje>(true)) {
            // Off and on again is what makes the component dress its character anew. It also
            // leaves each one found enabled, whatever it was before.
            character->SetEnabled(false);
            character->SetEnabled(true);
        }
        animator.Play(profile::ElementosDelUsuario::BaileEquipadoName());
    });

    // Both pop-ups are made on the canvas after the shop's panel, so they open over it. The cards
    // already hold the pointer to felicitacion, whose fields are filled in here.
    Celebration(scene, canvas, felicitacion, catalog.skills());
    tienda.NoCashPopUp = &NoCash(scene, canvas);
    panel.SetActive(false);
    return panel;
}

}  // namespace scenes
