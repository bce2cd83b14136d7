/*
 * Builds a complete match scene in the engine it is given and plays one second of it, so that a
 * drawing has a trail and confetti to show. The constructor does the work in order: it loads an
 * empty scene, fills it with the world, adds the interface, then moves the ball frame by frame.
 * The small helpers create an object with its component and hand it back for finer settings.
 * Positions and sizes are fixed numbers, so the layout is the same on each run.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiRect.hpp"

// A match as the window shows it: a striped pitch, two goals, four players a side, the ball
// with its trail, confetti, the scoreboard, the stick and the buttons. Shared by the pixel
// tests and the drawing benchmark.
class MatchScene {
  public:
    static constexpr engine::Color kLeftKit{0.1F, 0.3F, 0.9F, 1.0F};
    static constexpr engine::Color kRightKit{0.9F, 0.1F, 0.1F, 1.0F};

    explicit MatchScene(engine::Engine& engine) {
        engine.scenes().RegisterScene("Game", [](engine::Scene&) {});
        engine.scenes().LoadScene("Game");
        engine.Frame(0.0);
        // Both build steps create their objects through scene_, so it has to be set before they
        // run.
        scene_ = engine.scenes().activeScene();
        BuildWorld();
        BuildInterface();
        // The trail and the confetti fill up over a second of play.
        for (int i = 0; i < 60; ++i) {
            ball_->transform().localPosition = {-4.0F + 0.1F * static_cast<float>(i),
                                                std::sin(static_cast<float>(i) * 0.1F), 0.0F};
            // Sixty frames of 1/60 make one second, the same as the trail's time. The ball goes
            // from x -4 to 1.9 along a sine wave, and is placed before the frame so that the frame
            // sees it there.
            engine.Frame(1.0 / 60.0);
        }
    }

    // Set while the constructor builds the world, so they can be dereferenced once the object
    // exists.
    engine::GameObject& ball() { return *ball_; }
    engine::GameObject& rival() { return *rival_; }

  private:
    // Makes a new material per call, so changing the texture of the grass later leaves the other
    // meshes as they are.
    static std::shared_ptr<engine::Material> Paint(engine::Color color) {
        auto material = std::make_shared<engine::Material>();
        material->color = color;
        return material;
    }

    // Scales the object evenly on its three axes and returns the renderer, so the caller can set a
    // sorting order, a rotation or an uneven scale afterwards.
    engine::MeshRenderer& Mesh(const std::string& name, engine::MeshRenderer::Mesh kind,
                               engine::Vector3 at, float scale, engine::Color color) {
        engine::GameObject& o = scene_->CreateObject(name);
        o.transform().localPosition = at;
        o.transform().localScale = {scale, scale, scale};
        auto& mesh = o.AddComponent<engine::MeshRenderer>();
        mesh.mesh = kind;
        mesh.SetMaterial(Paint(color));
        return mesh;
    }

    void BuildWorld() {
        engine::GameObject& eye = scene_->CreateObject("Main Camera");
        eye.tag = "MainCamera";
        // The camera sits at z -35 and the world lies around z 0, so a larger z is farther away:
        // grass at 1, centre ring at 0.5, shadows at 0.1, players and ball at 0.
        eye.transform().localPosition = {0.0F, 0.0F, -35.0F};
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.backgroundColor = engine::Color::FromRgba8(20, 60, 30);
        scene_->CreateObject("luzPrincipal").AddComponent<engine::Light>().intensity = 1.0F;

        auto stripes = std::make_shared<engine::Sprite>();
        stripes->width = 64;
        stripes->height = 64;
        engine::Sprite::PixelData pixels;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // One tile holds two stripes, one green on its left half and another on its right.
                // Repeated ten times across the pitch, it gives twenty stripes.
                pixels.push_back(x < 32 ? 0xFF2E9E3AU : 0xFF268A31U);
            }
        }
        stripes->SetPixels(std::move(pixels));
        auto& grass = Mesh("cesped", engine::MeshRenderer::Mesh::Quad, {0, 0, 1}, 1.0F,
                           engine::Color::White());
        // Replaces the even scale given by Mesh(), since the pitch is wider than it is high.
        grass.transform().localScale = {60.0F, 34.0F, 1.0F};
        grass.material()->texture = stripes;
        grass.material()->textureScale = {10.0F, 1.0F};
        // The sorting orders follow the same layers as the depths: grass -10, ring -5, shadows and
        // trail -1, with players and ball left at the default.
        grass.sortingOrder = -10;
        Mesh("centre", engine::MeshRenderer::Mesh::Ring, {0, 0, 0.5F}, 10.0F,
             engine::Color{1, 1, 1, 0.8F})
            .sortingOrder = -5;
        for (float side : {-1.0F, 1.0F}) {
            auto& goal = Mesh(side < 0 ? "leftGoal" : "rightGoal", engine::MeshRenderer::Mesh::Goal,
                              {side * 29.0F, 0, 0}, 8.0F, engine::Color::White());
            // The side's sign turns the two goals opposite ways, -90 and 90 degrees, so that they
            // mirror each other.
            goal.transform().localRotation = side * 90.0F;
        }
        for (int team = 0; team < 2; ++team) {
            for (int i = 0; i < 4; ++i) {
                // The left team stands at x -4, -9, -14 and -19, and the right team mirrors it.
                const float x = (team == 0 ? -1.0F : 1.0F) * (4.0F + 5.0F * static_cast<float>(i));
                // Gives y 5, -3, -1 and 3 for players 0 to 3, so they do not stand in a line.
                const float y = static_cast<float>(i % 2 == 0 ? 5 - 3 * i : 3 * i - 6);
                auto& body = Mesh("shadow", engine::MeshRenderer::Mesh::Disc, {x, y, 0.1F}, 2.2F,
                                  engine::Color{0, 0, 0, 0.3F});
                body.sortingOrder = -1;
                auto& player =
                    Mesh(team == 0 ? "mate" : "rival", engine::MeshRenderer::Mesh::Character,
                         {x, y, 0}, 2.5F, team == 0 ? kLeftKit : kRightKit);
                player.transform().localRotation = team == 0 ? -90.0F : 90.0F;
                if (team == 1 && i == 0) {
                    // Keeps the right team's first player, at (4, 5), for rival().
                    rival_ = &player.gameObject();
                }
            }
        }
        auto& ball = Mesh("Balon", engine::MeshRenderer::Mesh::Ball, {0, 0, 0}, 1.2F,
                          engine::Color::White());
        ball_ = &ball.gameObject();
        auto& trail = ball_->AddComponent<engine::TrailRenderer>();
        trail.startColor = {1, 1, 1, 0.5F};
        trail.endColor = {1, 1, 1, 0.0F};
        trail.startWidth = 0.8F;
        trail.time = 1.0F;
        trail.sortingOrder = -1;
        engine::GameObject& confetti = scene_->CreateObject("leftConfeti");
        confetti.transform().localPosition = {-10.0F, 12.0F, -1.0F};
        auto& spray = confetti.AddComponent<engine::ParticleSystem>();
        // At 300 a second for the one second played, about 300 pieces are in the air, and with
        // lifetimes of 2 to 3 seconds none has expired yet.
        spray.emissionRate = 300.0F;
        spray.startLifetime = {2.0F, 3.0F};
        spray.startSpeed = {2.0F, 6.0F};
        spray.startSize = {0.3F, 0.5F};
        spray.spread = 180.0F;
        spray.gravityModifier = 0.2F;
        spray.shapeSize = {20.0F, 2.0F};
        spray.startColor = engine::Color::FromRgba8(255, 220, 0);
    }

    // The centre is measured inside the parent: the knob at (110, 110) is in the middle of its 220
    // by 220 base.
    engine::GameObject& Element(const char* name, engine::GameObject* parent,
                                engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject& o = scene_->CreateObject(name, parent);
        o.AddComponent<engine::UiRect>().Place(centre, size);
        return o;
    }

    void Text(engine::GameObject& o, const char* text, float size) {
        auto& label = o.AddComponent<engine::Label>();
        label.text = text;
        label.fontSize = size;
        label.bold = true;
    }

    void BuildInterface() {
        engine::GameObject& canvas = scene_->CreateObject("canvasUI");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::UiRect>();
        auto& board =
            Element("marcador", &canvas, {640, 40}, {420, 64}).AddComponent<engine::Image>();
        board.color = {0, 0, 0, 0.6F};
        board.cornerRadius = 16.0F;
        Text(Element("score", &canvas, {640, 40}, {140, 60}), "1 - 2", 40.0F);
        Text(Element("timer", &canvas, {780, 40}, {120, 60}), "01:23", 28.0F);
        // The two names use Hangul, Greek and Han characters, so drawing them needs glyphs beyond
        // the Latin ones.
        Text(Element("left name", &canvas, {500, 40}, {160, 60}), "김민준", 24.0F);
        Text(Element("right name", &canvas, {1000, 40}, {200, 60}), "Γιώργος 王伟", 24.0F);
        auto& base =
            Element("baseJoystick", &canvas, {170, 560}, {220, 220}).AddComponent<engine::Image>();
        base.color = {1, 1, 1, 0.3F};
        // Half the width of the square, which rounds it into a circle; the knob (45 of 90) and the
        // skill ring (75 of 150) do the same.
        base.cornerRadius = 110.0F;
        auto& knob = Element("Joystick", &base.gameObject(), {110, 110}, {90, 90})
                         .AddComponent<engine::Image>();
        knob.color = {1, 1, 1, 0.8F};
        knob.cornerRadius = 45.0F;
        engine::GameObject& skill = Element("skill", &canvas, {1130, 580}, {150, 150});
        auto& ring = skill.AddComponent<engine::Image>();
        ring.color = engine::Color::FromRgba8(60, 140, 255);
        ring.fillMethod = engine::Image::FillMethod::Radial360;
        // Fills 0.65 of the turn, or 234 degrees, so the picture shows a partly drawn ring.
        ring.fillAmount = 0.65F;
        ring.cornerRadius = 75.0F;
        skill.AddComponent<engine::Button>().interactable = false;
        Text(Element("pause", &canvas, {1220, 40}, {80, 60}), "II", 32.0F);
    }

    engine::Scene* scene_ = nullptr;
    engine::GameObject* ball_ = nullptr;
    engine::GameObject* rival_ = nullptr;
};
