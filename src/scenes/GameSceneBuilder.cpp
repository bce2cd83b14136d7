#include "scenes/GameSceneBuilder.hpp"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "bots/BotMovementZone.hpp"
#include "bots/ZoneManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AnimatorController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "match/BallMovement.hpp"
#include "match/CameraController.hpp"
#include "match/CameraControllerPerspective.hpp"
#include "match/EnterColliderTutorial.hpp"
#include "match/GameManager.hpp"
#include "match/MatchHud.hpp"
#include "match/MatchPresentation.hpp"
#include "match/MatchSimulation.hpp"
#include "match/MatchSprites.hpp"
#include "match/Mathf.hpp"
#include "match/PitchPictures.hpp"
#include "match/PlayerMovement.hpp"
#include "scenes/FinalScreenBuilder.hpp"
#include "scenes/StadiumBuilder.hpp"
#include "scenes/WorldParts.hpp"

// The feel of the match, with the values of data/pitch.json and why they were chosen:
//
// Pitch 56 x 30 units inside the walls, goals 8 wide and 3.2 deep. Long enough that the
// 20-unit forward restart of the side that conceded still leaves it in its own half (its marks
// stand 21 to 24 units from the centre), short enough that a shot from the half-way line reaches
// a goal.
//
// User's player: radius 1, mass 60, damping 0. Every tick the player's speed is rebuilt from the
// stick as 200000 x maxVelocity x tick^2 / mass = 560 / 60 = 9.3 units a second at the base
// speed factor 7 (10.7 at speed level 4): the pitch's length in six seconds, a little quicker than
// the computer players, who run at 6 to 8. Damping plays no part, since no speed is carried from
// tick to tick. Bouncing 0, so players do not spring off one another.
//
// Computer players: the same radius and mass, so that shoulder charges are even; damping 2, so
// that a player who stops steering after a goal coasts to a halt within about a second.
//
// Ball: radius 0.5, mass 3, damping 0.8, bouncing 0.5, friction 0.2. A shot's impulse of 95
// gives 95 / 3 = 32 units a second, which the cap of 25 per axis trims at the next frame; with
// damping 0.8 the ball then runs about 25 / 0.8 = 31 units before it stops: across half the
// pitch and a bit. A player running into it at 9 units a second knocks it on at about 14 (the
// contact takes the larger bouncing of the two), so dribbling is a run of short touches. The
// walls bounce at 0.7 and the posts likewise, so the ball comes off the boards lively but losing
// speed; the goal nets bounce at 0.1 so that a ball in the net stays there.
//
// Goal triggers start 1 unit behind the goal line (twice the ball's radius): a ball touches the
// trigger only once all of it has crossed the line.
//
// The tutorial zone is a 2 x 2 box around the kick-off spot: a player running at the ball stops
// 1.8 to 2.4 units from its centre, out of contact but within the shot's reach of 2.5, so the
// shot the tutorial asks for fires.

namespace scenes {

using match::BallMovement;
using match::BotMovementZone;
using match::CameraController;
using match::CameraControllerPerspective;
using match::EnterColliderTutorial;
using match::Footballer;
using match::GameManager;
using match::MatchBehaviour;
using match::MatchHud;
using match::MatchPresentation;
using match::MatchSimulation;
using match::MatchSprites;
using match::Mathf;
using match::PitchLayout;
using match::PlayerMovement;
using match::ZoneManager;

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;
using parts::Flat;
using parts::Object;
using parts::Paint;

constexpr float kNetBounciness = 0.1F;
constexpr float kTrailSeconds = 0.35F;
constexpr float kCharacterScale = 2.6F;
constexpr float kCameraDistance = 50.0F;

const Color kGrassDark = Color::FromRgba8(0x1F, 0x5E, 0x28);
// Beyond the stands, where the camera only looks zoomed out at a corner.
const Color kOutside = Color::FromRgba8(0x1A, 0x1F, 0x24);
const Color kLine = Color::FromRgba8(0xFF, 0xFF, 0xFF, 0xD0);
const Color kBoard = Color::FromRgba8(0x26, 0x32, 0x38);
const Color kLeftKit = Color::FromRgba8(0x4F, 0x89, 0xFF);
const Color kUserKit = Color::FromRgba8(0xFF, 0xEB, 0x3B);

sim::Fixed F(float value) {
    return sim::Fixed::FromFloat(value);
}

sim::FixedVec2 F(Vector2 point) {
    return {F(point.x), F(point.y)};
}

MeshRenderer& Mesh(GameObject& object, MeshRenderer::Mesh mesh, Color color, int order) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetMaterial(Paint(object.name, color));
    renderer.sortingOrder = order;
    return renderer;
}

// A straight band from one point to another, for lines and boards.
void Band(Scene& scene, GameObject& parent, const std::string& name, Vector2 from, Vector2 to,
          float width, Color color, int order) {
    const Vector2 middle{(from.x + to.x) / 2.0F, (from.y + to.y) / 2.0F};
    GameObject& band = Object(scene, name, middle, &parent);
    band.transform().localRotation = std::atan2(to.y - from.y, to.x - from.x) * 180.0F / Mathf::kPi;
    Flat(band, nullptr, color, {(to - from).magnitude() + width, width}, order);
}

sim::BodyDef BodyOf(const PitchLayout::Body& body) {
    sim::BodyDef def;
    def.radius = F(body.radius);
    def.mass = F(body.mass);
    def.linearDamping = F(body.damping);
    def.friction = F(body.friction);
    def.bounciness = F(body.bounciness);
    return def;
}

sim::ObjectDef Def(const std::string& name, Vector2 at, const std::string& tag = {}) {
    sim::ObjectDef def;
    def.name = name;
    def.tag = tag;
    def.position = F(at);
    return def;
}

sim::StaticShapeDef Solid(sim::StaticShapeDef shape, float friction, float bounciness) {
    shape.friction = F(friction);
    shape.bounciness = F(bounciness);
    return shape;
}

sim::StaticShapeDef TriggerBox(const PitchLayout::Box& box, Vector2 origin) {
    sim::StaticShapeDef shape =
        sim::StaticShapeDef::Box(F(box.center - origin), F(box.halfExtents));
    shape.isTrigger = true;
    return shape;
}

// A simulation object that only marks a place: corners and goal references.
MatchBehaviour& Marker(Scene& scene, MatchSimulation& host, const std::string& name, Vector2 at,
                       GameObject* parent = nullptr) {
    GameObject& object = Object(scene, name, at, parent);
    auto& marker = object.AddComponent<MatchBehaviour>();
    marker.JoinSimulation(host, Def(name, at), false);
    return marker;
}

std::shared_ptr<const engine::AnimatorController> CharacterController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {{"Idle"}, {"Run", 0.5F}, {"Celebrate"}};
        c->defaultState = "Idle";
        for (const char* trigger : {"idle", "run", "celebrate"}) {
            c->parameters.push_back({trigger});
        }
        // Each trigger is taken even in its own state, so none is left pending to fire later.
        for (const auto& [state, trigger] : {std::pair{"Idle", "idle"}, std::pair{"Run", "run"},
                                             std::pair{"Celebrate", "celebrate"}}) {
            engine::AnimatorController::Transition transition;
            transition.to = state;
            transition.conditions = {{trigger}};
            transition.canTransitionToSelf = true;
            c->transitions.push_back(transition);
        }
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

// What the user's player and the computer players look like: a dark base, the disc in the side's
// colour, the shot-reach ring, the character and its face.
struct Looks {
    engine::SpriteRenderer* disc = nullptr;
    engine::SpriteRenderer* trim = nullptr;
    engine::SpriteRenderer* shootArea = nullptr;
    engine::SpriteRenderer* face = nullptr;
    engine::Transform* avatar = nullptr;
    engine::Animator* animator = nullptr;
    MeshRenderer* body = nullptr;
};

Looks Dress(Scene& scene, GameObject& root, float radius, float shootDistance, Color kit,
            bool gradientTrim) {
    Looks looks;
    const float diameter = 2.0F * radius;
    Mesh(Object(scene, "Base", {}, &root), MeshRenderer::Mesh::Disc, Color::Black(), 10).radius =
        radius * 1.1F;
    looks.disc = &Flat(Object(scene, "Disc", {}, &root), MatchSprites::Disc(), Color::White(),
                       {diameter, diameter}, 11);
    looks.trim = &Flat(Object(scene, gradientTrim ? "Gradient" : "Border", {}, &root),
                       gradientTrim ? MatchSprites::Gradient() : MatchSprites::Ring(),
                       Color::White(), {diameter, diameter}, 12);
    Color ring = Color::Black();
    ring.a = 0.5F;
    looks.shootArea = &Flat(Object(scene, "ShootArea", {}, &root), MatchSprites::Ring(), ring,
                            {2.0F * shootDistance, 2.0F * shootDistance}, 9);
    GameObject& avatar = Object(scene, "Avatar", {}, &root);
    avatar.transform().localScale = {kCharacterScale, kCharacterScale, kCharacterScale};
    looks.body = &Mesh(avatar, MeshRenderer::Mesh::Character, kit, 13);
    looks.animator = &avatar.AddComponent<engine::Animator>();
    looks.animator->SetController(CharacterController());
    looks.avatar = &avatar.transform();
    looks.face = &Flat(Object(scene, "Face", {0.0F, 0.05F}, &root), nullptr, Color::White(),
                       {0.7F * radius, 0.7F * radius}, 14);
    return looks;
}

// Hands a player the pieces it drives; the trim goes by a name of each side's own.
void Wear(Footballer& player, const Looks& looks) {
    player.sp = looks.disc;
    player.shootAreaSp = looks.shootArea;
    player.playerFace = looks.face;
    player.avatarTransform = looks.avatar;
    player.anim = looks.animator;
}

// The grass around the pitch, the pitch's picture (the scenery chooses which) and its lines.
StadiumBuilder::Pieces Pitch(Scene& scene, const PitchLayout& layout) {
    GameObject& pitch = Object(scene, "Pitch", {}, nullptr, 0.1F);
    StadiumBuilder::Pieces pieces;
    GameObject& grass = Object(scene, "Grass", {}, &pitch);
    // Out to the stands on every side.
    pieces.grassSize = {2.0F * layout.halfSize.x + 10.0F, 2.0F * layout.halfSize.y + 5.0F};
    grass.transform().localScale = {pieces.grassSize.x, pieces.grassSize.y, 1.0F};
    pieces.cesped = &Mesh(grass, MeshRenderer::Mesh::Quad, kGrassDark, 0);
    pieces.campo = &Flat(Object(scene, "Campo", {}, &pitch), nullptr, Color::White(),
                         match::PitchPictures::SizeOf(layout), 1);
    const match::PitchPictures::Markings markings = match::PitchPictures::MarkingsOf(layout);
    const char* names[] = {"LineTop",        "LineBottom",    "LineLeft",       "LineRight",
                           "HalfwayLine",    "AreaLeftFront", "AreaLeftTop",    "AreaLeftBottom",
                           "AreaRightFront", "AreaRightTop",  "AreaRightBottom"};
    for (std::size_t i = 0; i < markings.lines.size(); ++i) {
        const std::string name = i < std::size(names) ? names[i] : "Line" + std::to_string(i);
        Band(scene, pitch, name, markings.lines[i].from, markings.lines[i].to, markings.width,
             kLine, 2);
    }
    const float circle = 2.0F * markings.circleRadius;
    Flat(Object(scene, "CentreCircle", markings.centre, &pitch), MatchSprites::Ring(), kLine,
         {circle, circle}, 2);
    const float spot = 2.0F * markings.spotRadius;
    Flat(Object(scene, "CentreSpot", markings.centre, &pitch), MatchSprites::Disc(), kLine,
         {spot, spot}, 2);
    return pieces;
}

void Walls(Scene& scene, MatchSimulation& host, const PitchLayout& layout) {
    GameObject& walls = Object(scene, "Walls", {});
    sim::ObjectDef def = Def("Walls", {});
    for (const PitchLayout::Segment& segment : layout.walls) {
        def.shapes.push_back(Solid(
            sim::StaticShapeDef::Segment(F(segment.from), F(segment.to), F(layout.wallRadius)),
            layout.wallFriction, layout.wallBounciness));
        Band(scene, walls, "Board" + std::to_string(def.shapes.size()), segment.from, segment.to,
             2.0F * layout.wallRadius, kBoard, 3);
    }
    walls.AddComponent<MatchBehaviour>().JoinSimulation(host, std::move(def), false);
}

// A goal: the object tagged for the ball's trigger call, its frame and net, and its two posts.
// Returns the goal's object; the posts are its children "PostTop" and "PostBottom".
MatchBehaviour& Goal(Scene& scene, MatchSimulation& host, const PitchLayout& layout,
                     const PitchLayout::Goal& goal, std::vector<sim::BodyTransform*>& posts) {
    GameObject& object = Object(scene, goal.tag, goal.reference);
    object.tag = goal.tag;
    sim::ObjectDef def = Def(goal.tag, goal.reference, goal.tag);
    def.shapes.push_back(TriggerBox(goal.trigger, goal.reference));
    for (const PitchLayout::Segment& segment : goal.frame) {
        def.shapes.push_back(
            Solid(sim::StaticShapeDef::Segment(F(segment.from - goal.reference),
                                               F(segment.to - goal.reference), F(goal.frameRadius)),
                  layout.wallFriction, kNetBounciness));
    }
    auto& behaviour = object.AddComponent<MatchBehaviour>();
    behaviour.JoinSimulation(host, std::move(def), false);

    // The frame's picture: its mouth along the goal line, the net behind it.
    const float depth = std::abs(goal.trigger.center.x - goal.reference.x) * 2.0F + 0.2F;
    const float mouth = goal.posts[0].y - goal.posts[1].y;
    GameObject& frame = Object(scene, "Frame", {}, &object, -0.1F);
    frame.transform().localRotation = goal.reference.x < 0.0F ? -90.0F : 90.0F;
    frame.transform().localScale = {mouth, depth / 0.3F, 1.0F};
    Mesh(frame, MeshRenderer::Mesh::Goal, Color::White(), 4);

    const char* names[2] = {"PostTop", "PostBottom"};
    for (int i = 0; i < 2; ++i) {
        const Vector2 at = goal.posts[static_cast<std::size_t>(i)];
        GameObject& post = Object(scene, names[i], at - goal.reference, &object);
        sim::ObjectDef postDef = Def(goal.tag + names[i], at);
        postDef.shapes.push_back(Solid(sim::StaticShapeDef::Circle({}, F(goal.postRadius)),
                                       layout.wallFriction, layout.wallBounciness));
        auto& postBehaviour = post.AddComponent<MatchBehaviour>();
        postBehaviour.JoinSimulation(host, std::move(postDef), false);
        Mesh(post, MeshRenderer::Mesh::Disc, Color::White(), 5).radius = goal.postRadius;
        posts.push_back(&postBehaviour.Transform());
    }
    return behaviour;
}

BallMovement& Ball(Scene& scene, MatchSimulation& host, const PitchLayout& layout) {
    GameObject& object = Object(scene, "Ball", layout.ballStart, nullptr, -0.5F);
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    trail.time = kTrailSeconds;
    trail.startWidth = layout.ball.radius * 1.2F;
    trail.endWidth = 0.0F;
    trail.sortingOrder = 6;
    GameObject& avatar = Object(scene, "BallAvatar", {}, &object);
    const float diameter = 2.0F * layout.ball.radius;
    avatar.transform().localScale = {diameter, diameter, diameter};
    Mesh(avatar, MeshRenderer::Mesh::Ball, Color::White(), 15);

    auto& ball = object.AddComponent<BallMovement>();
    ball.trail = &trail;
    ball.ballAvatar = &avatar.transform();
    ball.startPos = F(layout.ballStart);
    ball.SetTrailColor(Color::White());
    sim::ObjectDef def = Def("Ball", layout.ballStart, "Ball");
    def.body = BodyOf(layout.ball);
    ball.JoinSimulation(host, std::move(def), true);
    return ball;
}

void Player(Scene& scene, const PitchLayout& layout) {
    GameObject& object = Object(scene, EnterColliderTutorial::kPlayerName,
                                layout.leftSpawnPoints.front(), nullptr, -0.5F);
    object.tag = "Player";
    auto& player = object.AddComponent<PlayerMovement>();
    const Looks looks =
        Dress(scene, object, layout.player.radius, player.shootDistance.ToFloat(), kUserKit, true);
    Wear(player, looks);
    player.bgGradient = looks.trim;
    GameObject& request =
        Object(scene, "BallRequest", {0.0F, layout.player.radius + 1.2F}, &object);
    Flat(request, MatchSprites::Arrow(), kUserKit, {1.4F, 1.4F}, 16);
    request.transform().localRotation = 180.0F;
    request.SetActive(false);
    player.ballRequestObj = &request;
    MatchPresentation::DressUser(scene, object);
}

engine::Prefab BotTemplate(Scene& scene, const PitchLayout& layout) {
    const PitchLayout::Body body = layout.bot;
    return engine::Prefab{"bot", [&scene, body](GameObject& object) {
                              object.transform().localPosition.z = -0.5F;
                              auto& bot = object.AddComponent<BotMovementZone>();
                              const Looks looks =
                                  Dress(scene, object, body.radius, bot.shootDistance.ToFloat(),
                                        kLeftKit, false);
                              Wear(bot, looks);
                              bot.borderSP = looks.trim;
                              bot.rend = looks.body;
                              MatchPresentation::AddIndicator(scene, object, bot);
                              MatchSimulation* host = MatchSimulation::Of(scene);
                              sim::ObjectDef def;
                              def.name = object.name;
                              def.tag = "Bot";
                              def.body = BodyOf(body);
                              bot.JoinSimulation(*host, std::move(def), true);
                          }};
}

std::vector<engine::Transform*> Points(Scene& scene, GameObject& parent, const std::string& name,
                                       const std::vector<Vector2>& points) {
    std::vector<engine::Transform*> transforms;
    for (std::size_t i = 0; i < points.size(); ++i) {
        transforms.push_back(
            &Object(scene, name + std::to_string(i), points[i], &parent).transform());
    }
    return transforms;
}

void Confetti(Scene& scene, GameManager& manager, const PitchLayout& layout) {
    for (const bool left : {true, false}) {
        GameObject& object = Object(
            scene, left ? "LeftConfeti" : "RightConfeti",
            {left ? -layout.halfSize.x / 2.0F : layout.halfSize.x / 2.0F, layout.halfSize.y + 1.0F},
            nullptr, -1.0F);
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        particles.duration = 2.0F;
        particles.looping = false;
        particles.emissionRate = 60.0F;
        particles.bursts = {{0.0F, 80}};
        particles.startLifetime = {2.5F, 4.0F};
        particles.startSpeed = {1.0F, 4.0F};
        particles.startSize = {0.3F, 0.6F};
        // Rivals' goals rain red over the user's half, the user's goals yellow over theirs.
        particles.startColor = left ? Color::FromRgba8(0xEE, 0x0B, 0x0B) : kUserKit;
        particles.endColor = Color::FromRgba8(0xFF, 0xFF, 0xFF, 0x00);
        particles.gravityModifier = 0.6F;
        particles.spread = 180.0F;
        particles.shapeSize = {layout.halfSize.x, 1.0F};
        (left ? manager.leftConfeti : manager.rightConfeti) = &object;
        object.SetActive(false);
    }
}

void Cameras(Scene& scene, GameManager& manager, const PitchLayout& layout) {
    GameObject& limits = Object(scene, "CameraLimits", {});
    GameObject& bottomLeft = Object(scene, "abajo_izquierda", layout.abajoIzquierda, &limits);
    GameObject& bottomRight = Object(scene, "abajo_derecha", layout.abajoDerecha, &limits);
    GameObject& topRight = Object(scene, "arriba_derecha", layout.arribaDerecha, &limits);

    GameObject& main =
        Object(scene, "Main Camera", layout.centerOfField, nullptr, -kCameraDistance);
    main.tag = "MainCamera";
    auto& camera = main.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = layout.cameraSize;
    camera.backgroundColor = kOutside;
    auto& follow = main.AddComponent<CameraController>();
    // The ball and the players stand half a unit above the grass; the camera keeps its distance
    // from the pitch while it follows them.
    follow.offset = {0.0F, 0.0F, 0.5F - kCameraDistance};
    follow.normalSize = layout.followSize;
    follow.startSize = layout.stoppageSize;
    follow.abajo_izquierda = &bottomLeft;
    follow.abajo_derecha = &bottomRight;
    follow.arriba_derecha = &topRight;
    manager.cameraController = &follow;

    GameObject& perspective =
        Object(scene, "Perspective Camera", layout.centerOfField, nullptr, -kCameraDistance);
    perspective.AddComponent<engine::Camera>().fieldOfView = 40.0F;
    auto& perspectiveFollow = perspective.AddComponent<CameraControllerPerspective>();
    perspectiveFollow.abajo_izquierda = &bottomLeft;
    perspectiveFollow.abajo_derecha = &bottomRight;
    perspectiveFollow.arriba_derecha = &topRight;
    perspectiveFollow.centro = manager.centerOfField;
    manager.cameraControllerPerspective = &perspectiveFollow;
    perspective.SetActive(false);

    GameObject& light = Object(scene, "Directional Light", {}, nullptr, -20.0F);
    manager.luzPrincipal = &light.AddComponent<engine::Light>();
}

}  // namespace

void GameSceneBuilder::Build(Scene& scene) {
    Build(scene, PitchLayout::Load());
}

void GameSceneBuilder::Build(Scene& scene, const PitchLayout& layout) {
    sim::SimulationConfig config;
    // Nothing in a match rolls back to an earlier tick, so no tick's state is kept for it.
    config.stateHistoryLength = 0;
    config.playerTemplate = [&scene, body = layout.player](
                                sim::Simulation&, sim::ObjectDef def) -> sim::SimBehaviour& {
        auto* player = scene.FindObjectOfType<PlayerMovement>(true);
        if (player == nullptr) {
            throw std::logic_error("the \"Game\" scene has no player object");
        }
        def.body = BodyOf(body);
        def.position = player->Transform().Position();
        player->JoinSimulation(*MatchSimulation::Of(scene), std::move(def), true);
        return *player;
    };
    scene.SetSimulation(std::make_unique<MatchSimulation>(std::move(config)));
    MatchSimulation& host = *MatchSimulation::Of(scene);

    StadiumBuilder::Pieces pieces = Pitch(scene, layout);
    Walls(scene, host, layout);

    GameObject& managerObject = Object(scene, "GameManager", {});
    auto& manager = managerObject.AddComponent<GameManager>();
    manager.leftGoal =
        &Goal(scene, host, layout, layout.leftGoal, manager.leftGoalPosts).Transform();
    manager.rightGoal =
        &Goal(scene, host, layout, layout.rightGoal, manager.rightGoalPosts).Transform();
    manager.pitchHalfSize = F(layout.halfSize);
    manager.leftBotCorner = &Marker(scene, host, "LeftBotCorner", layout.leftBotCorner).Transform();
    manager.rightBotCorner =
        &Marker(scene, host, "RightBotCorner", layout.rightBotCorner).Transform();

    GameObject& spawns = Object(scene, "SpawnPoints", {});
    manager.leftSpawnPoints = Points(scene, spawns, "Left", layout.leftSpawnPoints);
    manager.rightSpawnPoints = Points(scene, spawns, "Right", layout.rightSpawnPoints);
    manager.multiplySpawnPoints = Points(scene, spawns, "Multiply", layout.multiplySpawnPoints);
    manager.dailyRespawn = &Object(scene, "DailyRespawn", layout.dailyRespawn, &spawns).transform();
    manager.centerOfField = &Object(scene, "CenterOfField", layout.centerOfField).transform();
    ZoneManager::AddToScene(scene, host, layout.leftZones, layout.rightZones);

    BallMovement& ball = Ball(scene, host, layout);
    pieces.balon = ball.ballAvatar->gameObject().GetComponent<MeshRenderer>();

    GameObject& tutorial = Object(scene, "TutorialZone", layout.tutorialZone.center);
    auto& zone = tutorial.AddComponent<EnterColliderTutorial>();
    sim::ObjectDef zoneDef = Def("TutorialZone", layout.tutorialZone.center);
    zoneDef.shapes.push_back(TriggerBox(layout.tutorialZone, layout.tutorialZone.center));
    zone.JoinSimulation(host, std::move(zoneDef), false);
    GameObject& mark = Object(scene, "Mark", {}, &tutorial);
    const float markSize = 2.0F * (layout.tutorialZone.halfExtents.x + layout.player.radius);
    Flat(mark, MatchSprites::Ring(), kUserKit, {markSize, markSize}, 8);
    zone.marker = &mark;

    Player(scene, layout);
    manager.botTemplate = BotTemplate(scene, layout);
    managerObject.transform().localPosition = {};
    manager.JoinSimulation(host, Def("GameManager", {}), false);

    Confetti(scene, manager, layout);
    Cameras(scene, manager, layout);
    pieces.luzPrincipal = manager.luzPrincipal;
    StadiumBuilder::Build(scene, layout, pieces);

    MatchPresentation::AddSounds(scene);

    MatchHud::Build(scene, manager);
    FinalScreenBuilder::Build(scene, manager);
}

void GameSceneBuilder::Register(engine::SceneManager& scenes) {
    scenes.RegisterScene(kName, [](Scene& scene) { Build(scene); });
}

}  // namespace scenes
