/*
 * Fills the air ahead of the camera with drifting leaves or stardust. Each kind sets its own size,
 * spin and kick, and the call operator then gives both the same box, rates and fading. The emitter
 * is a child of the camera, which must therefore exist first.
 */
#include "content/levels/Motes.h"

#include "content/effects/Emitters.h"
#include "content/levels/LevelScene.h"
#include "engine/gfx/Camera.h"

namespace vantrel {
namespace {

ParticleSystem& AddLeaves(const Handle<SceneObject>& parent) {
    ParticleSystem& leaves = Effects::AddChips(parent, "Leaves");
    leaves.startSize = {0.16f, 0.3f};
    leaves.startSpin = {-260, 260};
    leaves.startKick = {Vec3(0.3f, -1.5f, -0.6f), Vec3(1.8f, -0.7f, 0.6f)};
    return leaves;
}

ParticleSystem& AddStardust(const Handle<SceneObject>& parent) {
    ParticleSystem& dust = Effects::AddStars(parent, "Stardust");
    dust.startSize = {0.2f, 0.45f};
    dust.startSpin = {-40, 40};
    dust.startKick = {Vec3(-0.3f), Vec3(0.3f)};
    return dust;
}

}  // namespace

void Motes::operator()(LevelScene& scene) const {
    const Handle<SceneObject> lens = &scene.camera->object();
    ParticleSystem& motes = kind == Kind::Leaves ? AddLeaves(lens) : AddStardust(lens);
    // The box is 44 m deep and centred 35 m ahead, so motes appear 13 to 57 m in front of the
    // lens.
    motes.transform().SetLocalPosition({0, 7, 35});
    motes.shape = {.kind = ParticleShape::Kind::Box, .size = {26, 16, 44}, .rotation = kIdentity};
    motes.loop = motes.playOnWake = true;
    // At a lifetime of 4 s, the two rates below reach this limit only above about 54 m/s: 4 * (16
    // + 0.9 * 54) is 258.
    motes.maxParticles = 260;
    motes.rateOverTime = 16;
    motes.rateOverDistance = 0.9f;
    motes.startLifetime = {3, 4};
    motes.startColor = {from, to};
    motes.gravity = kZero;
    motes.sizeOverLife = Curve::Linear({{0, 0}, {0.06f, 1}, {0.8f, 1}, {1, 0}});
}

}  // namespace vantrel
