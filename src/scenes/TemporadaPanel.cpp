/*
 * Puts the season's banner and its two pop-ups together and wires the labels, bar and blocks it
 * makes into the profile components TemporadaManager, PremioTemporada and FinTemporada, which hold
 * pointers to them. The prize panel is built first because the banner's click needs it, then the
 * banner, then the end-of-season pop-up, which needs the banner and is linked with it both ways.
 * Fixed texts get a translation key, while figures start empty with their address stored in a
 * component field.
 */
#include "scenes/TemporadaPanel.hpp"

#include <array>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Theme.hpp"
#include "profile/FinTemporada.hpp"
#include "profile/PremioTemporada.hpp"
#include "profile/ShopCatalog.hpp"
#include "profile/TemporadaManager.hpp"
#include "scenes/PrizeSymbols.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Theme;
using engine::Vector2;

constexpr float kSkillTile = 84.0F;

// The pictures of the three skills a season can give, as the shop shows them.
template <typename Owner>
void SkillPictures(Owner& owner) {
    // A template lets FinTemporada and PremioTemporada share this through their field names alone:
    // sprint, teletransporte and iman. A skill with another key is passed over, and a key the
    // catalogue lacks leaves its field untouched.
    for (const profile::ShopItem& item : profile::ShopCatalog::Shared().skills()) {
        if (item.key == "MaximaVelocidad") {
            owner.sprint = item.picture;
        } else if (item.key == "Teletransporte") {
            owner.teletransporte = item.picture;
        } else if (item.key == "GoalAttract") {
            owner.iman = item.picture;
        }
    }
}

engine::Label& Figure(engine::Scene& scene, GameObject& parent, const std::string& name,
                      Vector2 centre, Vector2 size, engine::Color color = Theme::kText) {
    engine::Label& label =
        Theme::Text(scene, parent, name, "", centre, size, Theme::kHeadingSize, true);
    label.color = color;
    return label;
}

profile::TemporadaManager& Banner(engine::Scene& scene, GameObject& canvas, GameObject& premios) {
    // The capture refers to the pop-up object, not to the pointer local to Build, so it holds
    // after Build returns for as long as the pop-up exists.
    engine::Button& banner =
        Theme::SecondaryButton(scene, canvas, "VerPremios", "", {835.0F, 182.0F}, {220.0F, 132.0F},
                               [&premios] { premios.SetActive(true); });
    GameObject& face = banner.gameObject();
    auto& temporada = face.AddComponent<profile::TemporadaManager>();
    UiFactory::Translate(Theme::Text(scene, face, "Temporada", "", {70.0F, 24.0F}, {120.0F, 30.0F},
                                     Theme::kSmallSize, false, engine::TextAlignment::Left),
                         "Temporada")
        .color = Theme::kMuted;
    temporada.division = &Theme::Text(scene, face, "division", "", {170.0F, 24.0F}, {84.0F, 36.0F},
                                      Theme::kBodySize, true, engine::TextAlignment::Right);
    temporada.division->color = Theme::kGold;
    // Positions count from the banner's own top-left corner: it is 220 wide, so the bar, centred
    // at 110 and 196 wide, runs from 12 to 208.
    temporada.slide = &Theme::Bar(scene, face, "slide", {110.0F, 58.0F}, {196.0F, 16.0F});
    // The banner's face has the bar's usual colour: a darker track shows how far the stars go.
    temporada.slide->gameObject().GetComponent<engine::Image>()->color = Theme::kPanelSolid;
    UiFactory::Translate(Theme::Text(scene, face, "FinTemporadaEn", "", {110.0F, 84.0F},
                                     {196.0F, 24.0F}, Theme::kSmallSize),
                         "FinTemporadaEn")
        .color = Theme::kMuted;
    temporada.finTemporada = &Theme::Text(scene, face, "finTemporada", "", {110.0F, 112.0F},
                                          {196.0F, 30.0F}, Theme::kBodySize, true);
    return temporada;
}

profile::FinTemporada& EndOfSeason(engine::Scene& scene, GameObject& popUps,
                                   profile::TemporadaManager& banner) {
    GameObject& window = Theme::PopUp(scene, popUps, "finTemporadaObjetc", {760.0F, 540.0F}, "");
    // The pop-up is made with an empty title and the key fills it. This relies on the theme giving
    // the window a child "Title" with a Label on it.
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(),
                         "FinTemporadaTitulo");
    // The theme returns the window; its parent is the whole pop-up, the object that is shown and
    // hidden and that carries the component.
    GameObject& pop = *window.parent();
    auto& fin = pop.AddComponent<profile::FinTemporada>();
    fin.temporadaManager = &banner;
    SkillPictures(fin);
    // Placed in the whole pop-up and not in the window, because it spans 1280x720 and the window
    // only 760x540.
    fin.confeti = &UiFactory::Confetti(scene, pop);
    UiFactory::Translate(Theme::Text(scene, window, "TuPremio", "", {380.0F, 100.0F},
                                     {680.0F, 36.0F}, Theme::kBodySize),
                         "TuPremio")
        .color = Theme::kMuted;

    // This block and recompensa3 have the same centre and size, so they cover each other if both
    // are active. FinTemporada gets a pointer to each.
    GameObject& sinSkill =
        Theme::Element(scene, window, "recompensa2", {380.0F, 190.0F}, {700.0F, 110.0F});
    fin.recompensa2 = &sinSkill;
    fin.experiencia =
        &Figure(scene, sinSkill, "experiencia", {175.0F, 55.0F}, {320.0F, 60.0F}, Theme::kUser);
    fin.cash = &Figure(scene, sinSkill, "cash", {525.0F, 55.0F}, {320.0F, 60.0F}, Theme::kGold);

    GameObject& conSkill =
        Theme::Element(scene, window, "recompensa3", {380.0F, 190.0F}, {700.0F, 110.0F});
    fin.recompensa3 = &conSkill;
    fin.skill = &PrizeSymbols::Tile(scene, conSkill, "skill", {60.0F, 55.0F}, kSkillTile);
    fin.usosSkill = &Figure(scene, conSkill, "usosSkill", {210.0F, 55.0F}, {200.0F, 60.0F});
    fin.experiencia2 =
        &Figure(scene, conSkill, "experiencia2", {430.0F, 55.0F}, {220.0F, 60.0F}, Theme::kUser);
    fin.cash2 = &Figure(scene, conSkill, "cash2", {610.0F, 55.0F}, {160.0F, 60.0F}, Theme::kGold);

    UiFactory::Translate(Theme::Text(scene, window, "NuevaTemporadaDivision", "", {380.0F, 300.0F},
                                     {680.0F, 36.0F}, Theme::kBodySize),
                         "NuevaTemporadaDivision")
        .color = Theme::kMuted;
    fin.div = &Figure(scene, window, "div", {380.0F, 352.0F}, {680.0F, 56.0F}, Theme::kGold);
    UiFactory::Translate(
        Theme::PrimaryButton(scene, window, "Aceptar", "", {380.0F, 460.0F},
                             {260.0F, Theme::kTouch}, [&pop] { pop.SetActive(false); }),
        "Recoger");
    // Hidden last, once its pieces are in place; the banner keeps the pointer to open it.
    pop.SetActive(false);
    banner.finTemporadaObjetc = &pop;
    return fin;
}

// One division's column of the prize panel: its block without a skill and its block with one,
// in the same place; the panel shows one of them.
struct Column {
    GameObject* sinSkill;
    GameObject* conSkill;
};

// The heading is both the label's object name and its translation key, so renaming one changes the
// other.
Column PrizeColumn(engine::Scene& scene, GameObject& window, const std::string& heading,
                   const std::string& name2, const std::string& name3, float x) {
    UiFactory::Translate(
        Theme::Text(scene, window, heading, "", {x, 100.0F}, {420.0F, 36.0F}, Theme::kBodySize),
        heading)
        .color = Theme::kMuted;
    Column column{};
    // The blocks are told apart by name: name2 goes to sinSkill, name3 to conSkill. The two names
    // must differ, or both blocks would land in sinSkill and conSkill would stay null.
    for (const std::string& name : {name2, name3}) {
        GameObject& block = Theme::Panel(scene, window, name, {x, 290.0F}, {420.0F, 320.0F});
        (name == name2 ? column.sinSkill : column.conSkill) = &block;
    }
    return column;
}

// A block's division, stars and cash, one a line.
void Lines(engine::Scene& scene, GameObject& block, const std::array<const char*, 3>& names,
           const std::array<engine::Label**, 3>& labels) {
    // Colours and rows pair with the names by index. Rows are 52 high, so the centres 46, 116 and
    // 176 cover 20 to 72, 90 to 142 and 150 to 202, which leaves the space from 226 down for the
    // skill's tile.
    const engine::Color colours[] = {Theme::kGold, Theme::kUser, Theme::kGold};
    const float rows[] = {46.0F, 116.0F, 176.0F};
    // Each entry of labels is the address of a component's pointer field, so the assignment fills
    // the field itself.
    for (std::size_t i = 0; i < names.size(); ++i) {
        *labels[i] =
            &Figure(scene, block, names[i], {210.0F, rows[i]}, {380.0F, 52.0F}, colours[i]);
    }
}

void Prizes(engine::Scene& scene, GameObject& popUps, GameObject*& panel) {
    GameObject& window = Theme::PopUp(scene, popUps, "PremioTemporada", {1000.0F, 560.0F}, "");
    UiFactory::Translate(*window.FindChild("Title")->GetComponent<engine::Label>(),
                         "PremiosTemporada");
    GameObject& pop = *window.parent();
    auto& premio = pop.AddComponent<profile::PremioTemporada>();
    SkillPictures(premio);
    // Columns 420 wide centred at 260 and 740 cover 50 to 470 and 530 to 950 of the 1000-pixel
    // window: 50 at each side and 60 between.
    const Column actual =
        PrizeColumn(scene, window, "DivisionActual", "premios2", "premios3", 260.0F);
    const Column proxima = PrizeColumn(scene, window, "SiguienteDivision", "premios2Proximos",
                                       "premios3Proximos", 740.0F);
    // These have to be set before the calls to Lines below, which dereference them.
    premio.premios2 = actual.sinSkill;
    premio.premios3 = actual.conSkill;
    premio.premios2Proximos = proxima.sinSkill;
    premio.premios3Proximos = proxima.conSkill;

    Lines(scene, *premio.premios2, {"div", "experienciaActual", "cashActual"},
          {&premio.div, &premio.experienciaActual, &premio.cashActual});
    Lines(scene, *premio.premios2Proximos, {"divProxima", "experienciaProxima", "cashProximo"},
          {&premio.divProxima, &premio.experienciaProxima, &premio.cashProximo});
    Lines(scene, *premio.premios3, {"div3", "experienciaActual3", "cashActual3"},
          {&premio.div3, &premio.experienciaActual3, &premio.cashActual3});
    Lines(scene, *premio.premios3Proximos, {"divProxima3", "experienciaProxima3", "cashProximo3"},
          {&premio.divProxima3, &premio.experienciaProxima3, &premio.cashProximo3});
    premio.skillImage =
        &PrizeSymbols::Tile(scene, *premio.premios3, "skillImage", {110.0F, 262.0F}, 72.0F);
    premio.skillActual3 =
        &Figure(scene, *premio.premios3, "skillActual3", {270.0F, 262.0F}, {240.0F, 52.0F});
    premio.skillImageProxima = &PrizeSymbols::Tile(scene, *premio.premios3Proximos,
                                                   "skillImageProxima", {110.0F, 262.0F}, 72.0F);
    premio.skillProximo3 = &Figure(scene, *premio.premios3Proximos, "skillProximo3",
                                   {270.0F, 262.0F}, {240.0F, 52.0F});
    pop.SetActive(false);
    panel = &pop;
}

}  // namespace

void TemporadaPanel::Build(engine::Scene& scene, GameObject& canvas, GameObject& popUps,
                           shell::HomeManager* home) {
    // Null only until Prizes sets it; the call to Banner dereferences it, so Prizes must run
    // first.
    GameObject* premios = nullptr;
    Prizes(scene, popUps, premios);
    profile::TemporadaManager& banner = Banner(scene, canvas, *premios);
    EndOfSeason(scene, popUps, banner).homeManager = home;
}

}  // namespace scenes
