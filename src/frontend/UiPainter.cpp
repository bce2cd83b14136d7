/*
 * Draws the interface onto the SDL renderer, once per call of Draw. Draw first gathers what the
 * frame needs (greyed graphics, clipping viewports, shared label sizes), then walks the canvases'
 * trees, parents before children, narrowing the clip rectangle on the way down and putting it back
 * on the way up. Graphics end up as direct renderer copies and fills, as geometry in the shared
 * batch or as laid out text. Batched geometry waits while direct calls do not, so the batch is
 * flushed before a direct call to keep the painting order.
 */
#include "frontend/UiPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/DisplaySettings.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"
#include "frontend/GeometryBatch.hpp"
#include "frontend/LabelText.hpp"
#include "frontend/ShapeBuilder.hpp"
#include "frontend/SpriteTextures.hpp"
#include "frontend/TextPainter.hpp"
#include "frontend/TextureTiles.hpp"

namespace frontend {

namespace {

// A control that cannot be used is drawn lighter and half transparent.
constexpr engine::Color kDisabledTint{0.78F, 0.78F, 0.78F, 0.5F};

// Clamped before scaling, so a value above 1 stays at 255 instead of wrapping in the 8-bit cast.
// 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

SDL_Color ToSdl(engine::Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// The largest rectangle of the sprite's shape centred in the box.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // Boxes that do not meet would give a negative size, held at 0 here: x from 0 to 10 against 20
    // to 30 gives left 20, right 10 and a width of 0.
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

// Tries the full width first and turns to the full height only when that comes out too tall. In a
// 100 by 100 box a 200 by 100 sprite becomes 100 by 50, set 25 down; a 100 by 200 sprite would be
// 200 high, so it becomes 50 by 100, set 25 in. The sprite's height is a divisor and must not be
// 0.
engine::Rect FitAspect(const engine::Rect& box, const engine::Sprite& sprite) {
    const float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    float w = box.width;
    float h = w / aspect;
    if (h > box.height) {
        h = box.height;
        w = h * aspect;
    }
    return {box.x + (box.width - w) / 2.0F, box.y + (box.height - h) / 2.0F, w, h};
}

}  // namespace

// The renderer, batch, text painter and sprites are borrowed and must outlive this object. The
// character painter gets the same batch and sprites.
UiPainter::UiPainter(SDL_Renderer* renderer, GeometryBatch& batch, TextPainter& text,
                     SpriteTextures& sprites)
    : renderer_(renderer),
      batch_(batch),
      text_(text),
      sprites_(sprites),
      characters_(batch, sprites) {}

void UiPainter::Draw(const std::vector<engine::Scene*>& scenes, float pixelScale) {
    pixelScale_ = pixelScale;
    textScale_ = engine::DisplaySettings::InterfaceScale();
    // Both sets hold plain pointers into the scenes, so they are emptied and refilled on each call
    // rather than kept from one frame to the next.
    greyed_.clear();
    clipRoots_.clear();
    for (const engine::Scene* scene : scenes) {
        for (const engine::Button* button : scene->FindObjectsOfType<engine::Button>()) {
            // A button that names no target greys a graphic found on its own object.
            const engine::Graphic* target =
                button->targetGraphic != nullptr
                    ? button->targetGraphic
                    : button->gameObject().GetComponent<engine::Graphic>();
            // Only the target itself goes into the set. Other graphics of the button, such as a
            // label on a child object, keep their own colours.
            if (target != nullptr && !button->IsInteractable()) {
                greyed_.insert(target);
            }
        }
        // A scrolling list shows only what lies inside its viewport.
        for (const engine::ScrollView* view : scene->FindObjectsOfType<engine::ScrollView>()) {
            // A list with no viewport assigned clips its children to its own box.
            clipRoots_.insert(view->viewport != nullptr ? &view->viewport->gameObject()
                                                        : &view->gameObject());
        }
    }
    // Has to follow the two scales set above, which its layouts use, and to come before the trees
    // are drawn, since DrawLabel reads the sizes it finds.
    FitSizeGroups(scenes);
    const engine::Rect screen{0.0F, 0.0F, engine::Canvas::kWidth, engine::Canvas::kHeight};
    // The same order the fingers find elements in: what is drawn on top is touched first.
    for (const engine::Canvas* canvas : engine::EventSystem::CanvasesInDrawOrder()) {
        DrawTree(canvas->gameObject(), screen);
    }
    // The last elements may still wait in the batch, and the focus frame is filled directly, so
    // they must go out first or they would cover it.
    batch_.Flush();
    // The focus frame lies outside its control's box, so it needs the whole canvas and not a clip
    // left over from the walk.
    SetClip(screen);
    if (const engine::GameObject* focus =
            engine::Engine::Current().eventSystem().navigationFocus()) {
        DrawFocus(*focus);
    }
    // Comes after the last use of the rounded pictures in this frame.
    roundedBoxes_.EndFrame();
}

void UiPainter::DrawFocus(const engine::GameObject& focus) {
    // A gold frame just outside the control, on top of everything, so that it shows on any
    // face, gold buttons included (a dark rim inside the gold).
    constexpr float kWidth = 4.0F;
    constexpr float kRim = 2.0F;
    // Relies on the focused object having a UiRect.
    const engine::Rect box = focus.GetComponent<engine::UiRect>()->screenRect();
    // Fills a hollow frame whose inner edge lies `outset` away from the box. With an outset of 2
    // and a width of 4, a box 100 wide gets a frame 112 wide that starts 6 to its left. The
    // upright sides fit between the top and bottom ones, so no corner is filled twice, which would
    // show with a translucent colour.
    auto frame = [this, &box](float outset, float width, SDL_Color color) {
        const float left = box.x - outset - width;
        const float top = box.y - outset - width;
        const float wide = box.width + 2.0F * (outset + width);
        const float high = box.height + 2.0F * (outset + width);
        const SDL_FRect sides[] = {{left, top, wide, width},
                                   {left, top + high - width, wide, width},
                                   {left, top + width, width, high - 2.0F * width},
                                   {left + wide - width, top + width, width, high - 2.0F * width}};
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectsF(renderer_, sides, 4);
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The gold covers 2 to 6 units outside the control, and the dark rim below fills the 0 to 2
    // left between them.
    frame(kRim, kWidth, ToSdl(engine::Theme::kGold));
    frame(0.0F, kRim, SDL_Color{0x1A, 0x1A, 0x1A, 0xFF});
}

void UiPainter::SetClip(const engine::Rect& clip) {
    // What is in the batch was added under the old clip, so it has to be drawn before the clip
    // changes.
    batch_.Flush();
    // Rounds outward so that a partly covered pixel still shows: an x of 10.4 with a width of 5.2
    // ends at 15.6, which becomes 10 to 16, a width of 6.
    const SDL_Rect rect{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                        static_cast<int>(std::ceil(clip.x + clip.width) - std::floor(clip.x)),
                        static_cast<int>(std::ceil(clip.y + clip.height) - std::floor(clip.y))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void UiPainter::DrawTree(const engine::GameObject& object, const engine::Rect& clip) {
    // Returning here hides the children too, whatever their own state.
    if (!object.activeSelf()) {
        return;
    }
    // Stays equal to `clip` unless this object clips its children; the end of the method relies on
    // that to know whether there is something to restore.
    engine::Rect inner = clip;
    // An object without a UiRect draws no graphics of its own, but its children are still visited
    // under the same clip.
    const auto* rect = object.GetComponent<engine::UiRect>();
    if (rect != nullptr) {
        const engine::Rect box = rect->screenRect();
        // Graphics are drawn in the order the object holds them, so a later one lies over an
        // earlier one.
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
            if (graphic != nullptr && graphic->enabled()) {
                DrawGraphic(*graphic, box);
            }
        }
        if (const auto* mesh = object.GetComponent<engine::MeshRenderer>();
            mesh != nullptr && mesh->enabled() &&
            mesh->mesh == engine::MeshRenderer::Mesh::Character) {
            characters_.Draw(*mesh, box, engine::CanvasGroup::EffectiveAlpha(object));
        }
        const auto* mask = object.GetComponent<engine::RectMask>();
        if ((mask != nullptr && mask->enabled()) || clipRoots_.contains(&object)) {
            // Set only after the object's own graphics are drawn, so the mask cuts its children
            // and not itself. Intersecting with the clip from above keeps a nested mask from
            // showing more than the one around it.
            inner = Intersect(clip, box);
            SetClip(inner);
        }
    }
    for (const auto& child : object.children()) {
        DrawTree(*child, inner);
    }
    // Drawn after the children, so that the caret lies over them, and before the clip is restored,
    // so that it is cut where they are.
    if (const auto* field = object.GetComponent<engine::InputField>();
        field != nullptr && field->isFocused()) {
        DrawCaret(*field);
    }
    // Compared by value: a mask that took nothing away has set the same rectangle again, so the
    // extra flush and clip change are skipped. Otherwise the siblings that follow would be drawn
    // under this object's clip.
    if (!(inner == clip)) {
        SetClip(clip);
    }
}

void UiPainter::DrawCaret(const engine::InputField& field) {
    const engine::Label* label = field.textComponent;
    if (label == nullptr || !label->isActiveAndEnabled()) {
        return;
    }
    // Blinks on real time, so that it blinks in a paused game too.
    if (std::fmod(engine::Time::realtimeSinceStartup(), 1.0F) >= 0.5F) {
        // Shown for the first half of each second: a time of 12.3 leaves 0.3 and draws, 12.7
        // leaves 0.7 and does not.
        return;
    }
    const auto* rect = label->gameObject().GetComponent<engine::UiRect>();
    if (rect == nullptr) {
        return;
    }
    const engine::Rect box = rect->screenRect();
    const float scale = label->transform().lossyScale().y * textScale_;
    // Laid out only to learn where the text ends; nothing is drawn from this layout here.
    const TextLayout& layout = text_.Layout(LabelText::Runs(*label, label->color, textScale_),
                                            LabelText::Frame(*label, box, pixelScale_, textScale_));
    const engine::Rect end = layout.end();
    const SDL_Color color = ToSdl(label->color);
    batch_.Flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect caret{box.x + end.x + 1.0F, box.y + end.y + end.height * 0.1F,
                          std::max(2.0F, 2.0F * scale), end.height * 0.8F};
    SDL_RenderFillRectF(renderer_, &caret);
}

void UiPainter::DrawGraphic(const engine::Graphic& graphic, const engine::Rect& rect) {
    // What the state of the element adds on top of its own colours: the disabled tint and
    // the fade of the groups above it.
    engine::Color modifier = greyed_.contains(&graphic) ? kDisabledTint : engine::Color::White();
    // The fades multiply: a disabled button's graphic in a group at half strength ends up at 0.5 *
    // 0.5 = 0.25.
    modifier.a *= engine::CanvasGroup::EffectiveAlpha(graphic.gameObject());
    if (modifier.a <= 0.0F || rect.width <= 0.0F || rect.height <= 0.0F) {
        return;
    }
    // The kind of graphic decides the method; one that is none of these three draws nothing.
    if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
        DrawImage(*image, rect, image->color * modifier);
    } else if (const auto* label = dynamic_cast<const engine::Label*>(&graphic)) {
        DrawLabel(*label, rect, label->color * modifier);
    } else if (const auto* rich = dynamic_cast<const engine::RichLabel*>(&graphic)) {
        // The modifier is passed on alone, with no colour of the label multiplied in here as there
        // is for the other two.
        DrawRichLabel(*rich, rect, modifier);
    }
}

// Tries the paths in turn: a tiled material, a plain box by the renderer, a ready picture of a
// rounded panel, and last a fan of triangles for rounded pictures and partial fills. The box is
// taken by value because keeping the sprite's aspect shrinks it.
void UiPainter::DrawImage(const engine::Image& image, engine::Rect rect, engine::Color color) {
    if (color.a <= 0.0F) {
        return;
    }
    // A material with a texture takes over the whole box: the sprite, fill, corner radius and
    // aspect setting below are not looked at.
    if (const engine::Material* material = image.material.get();
        material != nullptr && material->texture != nullptr) {
        batch_.Flush();
        const TextureTiles::Look look{
            sprites_.Get(material->texture), sprites_.IsOpaque(material->texture.get()),
            ToSdl(color * material->color), material->textureOffset, material->textureScale};
        // The screen's y runs down, the picture's up.
        TextureTiles::Draw(batch_, look, [&rect](float fx, float fy) {
            return SDL_FPoint{rect.x + rect.width * fx, rect.y + rect.height * (1.0F - fy)};
        });
        return;
    }
    SDL_Texture* texture = sprites_.Get(image.sprite);
    if (texture != nullptr && image.preserveAspect) {
        rect = FitAspect(rect, *image.sprite);
    }
    // Values outside 0 to 1 count as empty or full, so the cuts below stay inside the box.
    const float fill = std::clamp(image.fillAmount, 0.0F, 1.0F);
    const bool filled = image.fillMethod != engine::Image::FillMethod::None;
    if (filled && fill <= 0.0F) {
        return;
    }
    const SDL_Color tint = ToSdl(color);
    // A fill that has reached 1 is treated like no fill at all, so a full bar takes this path too.
    if ((!filled || fill >= 1.0F) && image.cornerRadius <= 0.0F) {
        // The common case, a plain box, goes through the renderer's own rectangle paths.
        batch_.Flush();
        const SDL_FRect dest{rect.x, rect.y, rect.width, rect.height};
        if (texture != nullptr) {
            // The world may have drawn the same picture without blending.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // SDL keeps these on the texture until they are changed, and other images may share
            // it, so both are set before each copy.
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
            SDL_RenderFillRectF(renderer_, &dest);
        }
        return;
    }
    if (texture == nullptr && (!filled || fill >= 1.0F)) {
        // A plain rounded panel: a picture of its shape, made once for its size in pixels.
        const int width = static_cast<int>(std::lround(rect.width * pixelScale_));
        // Measured in output pixels, not interface units, to keep the corners sharp: 200 units at
        // a pixel scale of 1.5 ask for 300 pixels. The corner radius is scaled the same way.
        const int height = static_cast<int>(std::lround(rect.height * pixelScale_));
        // When no picture comes back, the panel is drawn as geometry further down.
        if (SDL_Texture* box =
                sprites_.Get(roundedBoxes_.Get(width, height, image.cornerRadius * pixelScale_))) {
            batch_.Flush();
            const SDL_FRect dest{rect.x, rect.y, rect.width, rect.height};
            SDL_SetTextureBlendMode(box, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(box, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(box, tint.a);
            SDL_RenderCopyF(renderer_, box, nullptr, &dest);
            return;
        }
    }
    batch_.Use(texture);
    const SDL_FPoint centre{rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F};
    if (image.fillMethod == engine::Image::FillMethod::Radial360 && fill < 1.0F) {
        const auto rim = ShapeBuilder::PieRim(rect, image.cornerRadius, fill);
        batch_.AddFan(centre, rim, false, tint, rect);
        return;
    }
    auto outline = ShapeBuilder::RoundedRectangle(rect, image.cornerRadius);
    if (image.fillMethod == engine::Image::FillMethod::Horizontal) {
        // Keeps what lies left of the cut: a box at x 100, 200 wide and filled to 0.25, is cut at
        // 150.
        outline = ShapeBuilder::Clip(outline, 0, rect.x + rect.width * fill, false);
    } else if (image.fillMethod == engine::Image::FillMethod::Vertical) {
        // Vertical bars fill from the bottom up.
        outline = ShapeBuilder::Clip(outline, 1, rect.y + rect.height * (1.0F - fill), true);
    }
    // A narrow cut can leave fewer points than a triangle needs.
    if (outline.size() >= 3) {
        // The first corner serves as the hub. This works because a rounded rectangle, even cut by
        // a straight line, stays convex, so the triangles do not reach outside it.
        batch_.AddFan(outline.front(), std::span(outline).subspan(1), false, tint, rect);
    }
}

void UiPainter::DrawLabel(const engine::Label& label, const engine::Rect& rect,
                          engine::Color color) {
    if (label.text.empty() || color.a <= 0.0F) {
        return;
    }
    // Shapes queued before this label belong beneath its text.
    batch_.Flush();
    // Looked up with find, so a group that has no size does not get an entry; its label is then
    // drawn by its own settings.
    const auto group = groupScales_.find(label.sizeGroup);
    TextFrame frame = LabelText::Frame(label, rect, pixelScale_, textScale_);
    if (!label.sizeGroup.empty() && group != groupScales_.end()) {
        // The group's size, which every label of it fits at.
        frame.bestFit = false;
        // Fitting is off because the group's scale already holds the shrinking; fitting again
        // could set this label smaller than its group.
        text_.Draw(LabelText::Runs(label, color, textScale_, group->second), rect, frame, 1.0F);
        return;
    }
    text_.Draw(LabelText::Runs(label, color, textScale_), rect, frame, 1.0F);
}

// Lays out each label of a group as if it were alone, with fitting on, and keeps the smallest
// scale: labels that fit at 1.0, 0.8 and 0.9 are all set at 0.8.
void UiPainter::FitSizeGroups(const std::vector<engine::Scene*>& scenes) {
    groupScales_.clear();
    for (const engine::Scene* scene : scenes) {
        for (const engine::Label* label : scene->FindObjectsOfType<engine::Label>()) {
            const auto* rect = label->gameObject().GetComponent<engine::UiRect>();
            // Hidden and empty labels are left out, so that a text nobody sees cannot shrink the
            // visible ones.
            if (label->sizeGroup.empty() || label->text.empty() || rect == nullptr ||
                !label->isActiveAndEnabled()) {
                continue;
            }
            TextFrame frame = LabelText::Frame(*label, rect->screenRect(), pixelScale_, textScale_);
            frame.bestFit = true;
            const float fit =
                text_.Layout(LabelText::Runs(*label, label->color, textScale_), frame).scale();
            // Inserts only for the first label of a group; later ones can lower the scale but not
            // raise it.
            const auto [it, added] = groupScales_.try_emplace(label->sizeGroup, fit);
            if (!added) {
                it->second = std::min(it->second, fit);
            }
        }
    }
}

void UiPainter::DrawRichLabel(const engine::RichLabel& label, const engine::Rect& rect,
                              engine::Color modifier) {
    batch_.Flush();
    const auto runs = LabelText::Runs(label, modifier, textScale_);
    if (runs.empty()) {
        return;
    }
    text_.Draw(runs, rect, LabelText::Frame(label, rect, pixelScale_, textScale_), 1.0F);
}

}  // namespace frontend
