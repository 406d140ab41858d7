/*
 * Turns a landscape into a playable level. Each helper adds one part and stores what others need
 * in the shared scene or its `Level`: the launcher its slingshot, the best line itself, the intro
 * its camera paths. The run controller then ties these to a `GameManager` along with the camera
 * rig, the screens and the shadow map. The dressings come after that, and the exporter last, so
 * that it finds what they added.
 */
#include "common/Tag.h"
#include "content/cars/Cars.h"
#include "content/effects/Effects.h"
#include "content/levels/LevelBuilder.h"
#include "content/screens/Screens.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Environment.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/camera/CameraPanPath.h"
#include "game/camera/GameCamera.h"
#include "game/camera/HandheldCam.h"
#include "game/camera/LensFit.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/run/OffTrackFailTrigger.h"
#include "game/slingshot/Slingshot.h"
#include "rendering/PopShaderEffectManager.h"
#include "track/TrackTerrainLine.h"

namespace vantrel {
namespace {

constexpr Color kBestLineColor = Color::Hex(0xFFD23C);
/// The camera sits this far behind its rig, because the rig frames the slingshot's reveal from a fixed distance that is
/// too short for a portrait view; m.
constexpr float kLensSetback = 4;
/// The rig keeps a flying car dead ahead. Looking up by this much puts it lower, with the road it is heading for above.
constexpr float kLensTilt = 13;  ///< degrees

void AddLauncher(const LevelScene& scene) {
    scene.level->slingshot = AddSlingshot(scene.root, scene.description.slingshotForces);
    scene.level->slingshot->terrainLayerMask = MaskOf(kGroundLayer);
}

void AddBestLine(const LevelScene& scene) {
    const auto object = scene.Add("BestLine");
    MeshRenderer::AddTo(*object, nullptr, Create<Material>("Road/BestLine", "BestLine"));

    // The line is centred on x = 0, and has to cross the road wherever that wanders.
    float reach = 0;
    for (const Vec3& point : scene.description.route) reach = std::max(reach, std::abs(point.x));
    const auto line = scene.level->bestLine = object->AddComponent<TrackTerrainLine>();
    // A route that wanders out to x = -40 has a reach of 40, so with an 11 m road the line is 80 +
    // 33 = 113 m wide. That is 11 m past the road's edge at that point, which leaves room where
    // the curve swings wider than the route's points.
    line->width = 2 * reach + 3 * scene.description.road.width;
    line->raycastStartHeight = 200;
    line->maxVerticalStep = 0.7f;
    line->wallHeight = 1.8f;
    line->layerMask = MaskOf(kGroundLayer);
    line->includeTriggers = false;
    line->vertexColor = kBestLineColor;
}

// Chains three transforms: the rig, a mount set back behind it, and the camera, tilted under the
// mount. Each offset is local to its parent, so both survive whatever the rig does. It needs the
// camera and the environment's skybox from the landscape steps.
Handle<GameCamera> AddCameraRig(const LevelScene& scene) {
    const auto object = scene.Add("CameraRig");
    auto rig = object->AddComponent<GameCamera>();
    rig->subjectPos = {0, 0.9f, 0};
    rig->startYRot = 138;
    rig->startXRot = 7;
    rig->startLookXRot = 24;
    // The setback comes off each of the rig's distances because the mount adds it again: the rig
    // stands 5.2 m away and the lens 9.2 m. A distance entered without the subtraction would put
    // the lens 4 m too far back.
    rig->startDistance = 9.2f - kLensSetback;
    rig->slingshotXRot = 25;
    rig->slingshotLookXRot = 8;
    rig->slingshotDistance = 17 - kLensSetback;
    rig->flightXRot = 15;
    rig->flightDistance = 10.5f - kLensSetback;
    rig->terrainLayer = MaskOf(kGroundLayer);
    rig->terrainClearance = 1;
    rig->enableCeilingCheck = false;
    object->AddComponent<Skybox>()->material = scene.environment->skybox;
    Sounds::AddToCamera(object);

    const auto mount = SceneObject::Create("LensMount", object);
    const auto fit = mount->AddComponent<LensFit>();
    fit->camera = scene.camera;
    fit->rig = rig;
    fit->setback = kLensSetback;
    mount->transform().SetLocalPosition(kBack * kLensSetback);
    SceneObject& lens = scene.camera->object();
    lens.transform().SetParent(&mount->transform(), false);
    lens.transform().SetLocalPosition(kZero);
    // A positive pitch looks down, hence the minus sign.
    lens.transform().SetLocalEulerAngles({-kLensTilt, 0, 0});
    const auto sway = lens.AddComponent<HandheldCam>();
    sway->speed = 0.25f;
    sway->positionAmount = 0.05f;
    sway->rotationAmount = 0.3f;
    return rig;
}

/// A flight from the finish back to the start, for `GameManager::StartIntro`.
void AddIntroPaths(const LevelScene& scene) {
    // Makes a marker above the road's centre that looks along the road's heading, 12 degrees down.
    const auto viewpoint = [&](float z, float height) {
        return &scene.Add("IntroViewpoint", scene.RoadPoint(z, 0, height), scene.RoadHeading(z) * Euler(12, 0, 0))
                    ->transform();
    };
    const float length = scene.description.Length();
    // With the finish at z = 600 the paths run from 565 to 525, from 300 to 260 and from 70 to 30.
    // Each moves backwards while it looks ahead, and climbs from 13 m to 16 m.
    for (float z : {length - 35, length / 2, 70.0f}) {
        const auto path = scene.Add("IntroPath")->AddComponent<CameraPanPath>();
        path->easingFunction = Ease::InOutQuad;
        path->startTransform = viewpoint(z, 13);
        path->endTransform = viewpoint(z - 40, 16);
        scene.level->introCameraPaths.push_back(path);
    }
}

void AddRunController(LevelScene& scene) {
    const auto object = SceneObject::Create("GameManager");
    object->AddComponent<PopShaderEffectManager>();
    scene.game = object->AddComponent<GameManager>();
    GameManager& game = *scene.game;
    game.level = scene.level;
    game.gameCamera = AddCameraRig(scene);
    game.gameUIManager = Screens::AddToLevel();
    game.staticShadowMap = scene.staticShadows;
    game.tagsManager = object->AddComponent<TagsManager>();
    game.tagsManager->carColliderTag = CarColliderTag();
    game.tagsManager->slideColliderTag = SlideColliderTag();

    game.flagPolePrefab = FlagPoleTemplate();
    game.upgradeChargeFXPrefab = Effects::UpgradeCharge();
    game.upgradeExplosionFXPrefab = Effects::UpgradeBurst();
    game.incomeUpgradeSprites = Sprites::IncomeTiers();
    game.incomeUpgradeRepeatSprites = Sprites::RepeatingIncomeTiers();
    game.introClip = Sounds::Intro();

    // Tuned for a car of 100 kg; stiffer springs ring at this step length.
    game.holdForce = 4000;
    // For a spring of 4000 under 100 kg, critical damping is 2 * sqrt(4000 * 100), about 1265, so
    // this lies just below it. The hover pair is alike: 1400 against about 1549. Change a force
    // and its damping together.
    game.holdForceDamping = 1200;
    game.hoverForce = 6000;
    game.hoverForceDamping = 1400;
    game.hoverRotationForce = 20;
}

}  // namespace

void BuildLevel(const LevelDescription& description) {
    LevelScene scene = BuildLandscape(description);
    AddLauncher(scene);
    AddBestLine(scene);
    AddIntroPaths(scene);
    AddRunController(scene);
    scene.Add("OffTrackFail")->AddComponent<OffTrackFailTrigger>()->tracksToCheck = {scene.track};
    Sounds::AddAudioManager();
    Sounds::AddAmbience(description.name, description.ambience);
    // Dressings may rely on the gameplay above, `scene.game` included, and on what earlier
    // dressings added. The scene is a local here, so a dressing must not keep a reference to it
    // after it returns. An empty entry would throw.
    for (const LevelDescription::Dressing& dress : description.dressings) dress(scene);
    LevelSteps::AddExporter(scene);
}

}  // namespace vantrel
