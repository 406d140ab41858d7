/*
 * Builds the night sky and what floats about a road through it. The sky's bodies hang under one
 * object that moves with the camera, so their distance from the eye stays the same however far the
 * car drives. The colour bands and the asteroids are handed over to components, which get their
 * settings here once, when the level is dressed. The bodies' distance comes from the fog, so the
 * sky's description has to be filled in first.
 */
#include "content/levels/Cosmos.h"

#include "content/levels/LevelScene.h"
#include "content/models/Space.h"
#include "dorvan/terrain/LocalShaderVariables.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/effects/GradientArrayController.h"
#include "game/effects/RainbowRoadLevel.h"
#include "rendering/scenery/AsteroidBelt.h"
#include "rendering/scenery/Spinner.h"

namespace vantrel {
namespace {

/// As a share of the distance at which the fog is full. Any farther, and the far plane would have to take in scenery
/// that is no more than a blot on the stars.
constexpr float kBodyDistance = 0.85f;
constexpr Color kNightAir{0.3f, 0.16f, 0.6f};

/// Keeps its object where the camera is, without turning it.
class CameraCentred : public Component {
public:
    // Running earlier in the frame would leave the bodies a frame behind the camera, and they
    // would seem to shake.
    int ExecutionOrder() const override { return 1000; }  // after the camera has moved

private:
    void OnLateFrame() override {
        if (const Handle<Camera> camera = Camera::Main()) transform().SetPosition(camera->transform().Position());
    }
};

// Gives one renderer its own rim colours, so that the bodies can share a material. The second
// colour is halfway between the night and the air: black air gives {0.15, 0.08, 0.3}.
void AddAir(const Handle<MeshRenderer>& body, Color air) {
    const auto variables = body->object().AddComponent<Dorvan::LocalShaderVariables>();
    variables->targets = {body};
    variables->localColors = {{"Air", air, Lerp(kNightAir, air, 0.5f)}};
}

// Templates are kept by model name, so models that look different need different names.
Handle<SceneObject> AsteroidTemplate(const Model& model) {
    return Resources::Shared<SceneObject>("Template/" + model.name, [&] {
        auto asteroid = SceneObject::CreateTemplate("Asteroid");
        MeshRenderer::AddTo(*asteroid, model.SharedMesh(), Model::SharedMaterial())->receiveShadows = false;
        return asteroid;
    });
}

}  // namespace

void Firmament::operator()(LevelScene& scene) const {
    const auto dome = scene.Add("Firmament");
    dome->AddComponent<RainbowRoadLevel>()->skyboxRotateSpeed = turnSpeed;
    dome->AddComponent<CameraCentred>();

    const float distance = kBodyDistance * scene.description.sky.fogEnd;
    const auto material = Create<Material>("Space/Distant", "DistantBody");
    for (const Body& body : bodies) {
        // The pitch is negated because a positive one would look down. Applying the tilt after the
        // sight line makes it relative to the viewer, so a body looks equally tilted at any
        // bearing.
        const Quat sightLine = Euler(-body.elevation, body.bearing, 0);
        const auto object = SceneObject::Create(body.model.ObjectName(), dome);
        object->transform().SetPositionAndRotation(sightLine * kForward * distance, sightLine * Euler(body.tilt));
        // A sphere's apparent radius is the angle whose sine is radius over distance. With the fog
        // full at 300 m a body hangs at 255 m, and 5 degrees take a scale of 255 * 0.087, about
        // 22. This counts on models with a radius of 1.
        object->transform().SetLocalScale(Vec3(distance * std::sin(body.radius * kDegToRad)));
        object->AddComponent<Spinner>()->speed = turnSpeed;
        const auto renderer = MeshRenderer::AddTo(*object, body.model.SharedMesh(), material);
        AddAir(renderer, body.air);
        const float farSide = distance + Length(renderer->WorldBounds().extents);
        // Pushes the far plane out just far enough for the body's far side. The maximum keeps a
        // plane that is already farther off.
        scene.camera->farClipPlane = std::max(scene.camera->farClipPlane, farSide);
    }
}

void ColorBands::operator()(LevelScene& scene) const {
    const auto controller = scene.Add("ColorBands")->AddComponent<GradientArrayController>();
    controller->colors.assign(colors.begin(), colors.end());
    controller->distances.assign(borders.begin(), borders.end());
    controller->transitionWidth = blend;
}

void Asteroids::operator()(LevelScene& scene) const {
    // The belt's axis is the straight line between the stretch's two ends, so on a bend the road
    // strays from the middle of the tunnel.
    const Vec3 from = scene.RoadPoint(z - length / 2), to = scene.RoadPoint(z + length / 2);
    const auto belt =
        scene.Add("Asteroids", (from + to) / 2.0f + 3.0f * kUp, LookRotation(to - from))->AddComponent<AsteroidBelt>();
    belt->asteroidPrefabs = {AsteroidTemplate(Models::Asteroid(rock, 0)), AsteroidTemplate(Models::Asteroid(rock, 1)),
                             AsteroidTemplate(Models::Asteroid(rock.Scaled(0.75f), 2)),
                             AsteroidTemplate(Models::CrystalAsteroid(crystal))};
    belt->asteroidCount = count;
    belt->planeThickness = length;
    // The axis runs 3 m above the road, so the innermost orbits pass about 12 m below it. Large
    // asteroids reach farther in than their orbit.
    belt->minOrbitRadius = 15;
    belt->maxOrbitRadius = 30;
    belt->minAngularSpeed = 4;
    belt->maxAngularSpeed = 12;
    belt->maxTumbleSpeed = 50;
    belt->minScale = 0.7f;
    belt->maxScale = 2.6f;
    belt->updateRateHz = 60;
}

}  // namespace vantrel
