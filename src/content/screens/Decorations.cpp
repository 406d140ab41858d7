/*
 * Gives interface elements their motion and glints, and builds the backdrop and the flash. Sway
 * and AddRays hang an IdleMotion on a picture, which then moves by itself in real time. The glint
 * effects share the setup in AddGlints and apply their own settings last, so they can override it.
 * PullHint runs in game time and follows the car across the screen.
 */
#include "content/screens/Decorations.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/gfx/Camera.h"
#include "engine/math/Easing.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/widgets/SafeArea.h"

namespace vantrel {

using namespace Theme;

namespace {

Handle<UIParticle> AddGlints(const Node& parent, std::string name, Vec2 position, void (*author)(ParticleSystem&)) {
    SceneObject& effect = AddBox(parent, std::move(name), {kCentre, position, {1, 1}})->object();
    effect.AddComponent<ParticleSystem>([&](ParticleSystem& system) {
        system.shape.kind = ParticleShape::Kind::Circle;
        system.startColor = {kWhite, kGoldColor};
        system.startRotation = {0, 90};
        author(system);
    });
    return effect.AddComponent<UIParticle>([](UIParticle& glints) { glints.sprite = Sprites::Get(Element::Glint); });
}

}  // namespace

// The resting place is read once, on waking. A position set from outside later is overwritten in
// the next frame.
void IdleMotion::OnWake() {
    restPosition = RectTransform::Of(object())->AnchoredPosition();
}

void IdleMotion::OnFrame() {
    RectTransform& rect = *RectTransform::Of(object());
    // Worked out afresh from the resting place, so errors do not add up. The period must not be
    // zero even where there is no sway, because zero times the resulting NaN is still NaN.
    rect.SetAnchoredPosition(restPosition + sway * std::sin(2 * kPi * (Time::RealNow() / period + phase)));
    rect.Rotate({0, 0, spin * Time::RealDelta()});
}

void PullHint::OnEnable() {
    startTime = Time::Now();
}

void PullHint::OnLateFrame() {
    const Handle<Car> car = GameManager::Instance()->car;
    if (const Handle<Camera> camera = Camera::Main(); camera && car) {
        transform().SetPosition(Vec3(Vec2(camera->WorldToScreenPoint(car->transform().Position())), 0));
    }
    // t runs from 0 to 1 in each cycle. With a period of 1.8 s the hand is down by 0.27 s, drags
    // from 0.36 to 1.26 s and has faded out by 1.71 s, so its jump back to the start is not seen.
    const float t = Repeat((Time::Now() - startTime) / period, 1);
    const float pressed = InverseLerp(0, 0.15f, t) - InverseLerp(0.8f, 0.95f, t);
    hand->alpha = pressed;
    hand->transform().SetLocalScale(Vec3(Lerp(1.35f, 1, pressed)));
    hand->transform().SetLocalPosition(kDown * reach * Evaluate(Ease::InOutCubic, InverseLerp(0.2f, 0.7f, t)));
}

void Decorations::Sway(const Handle<Image>& image, Vec2 amplitude, float period, float phase) {
    image->object().AddComponent<IdleMotion>([&](IdleMotion& motion) {
        motion.sway = amplitude;
        motion.period = period;
        motion.phase = phase;
    });
}

Handle<Image> Decorations::AddRays(const Node& parent, const Spot& spot, Color color) {
    Handle<Image> rays = AddImage(parent, "Rays", Sprites::Get(Element::Rays), spot, color);
    rays->object().AddComponent<IdleMotion>([](IdleMotion& motion) { motion.spin = -14; });
    return rays;
}

Handle<UIParticle> Decorations::AddCharge(const Node& parent, Vec2 position) {
    return AddGlints(parent, "Charge", position, [](ParticleSystem& system) {
        system.loop = true;
        system.rateOverTime = 70;
        system.shape.radius = 180;
        system.shape.thickness = 0.15f;
        system.startLifetime = 0.4f;
        // Negative speeds lead inwards. In its 0.4 s a glint covers 132 to 160 units, so one that
        // starts at the rim, 180 out, ends near the centre.
        system.startSpeed = {-400, -330};
        system.startSize = {20, 44};
        system.sizeOverLife = Curve::Smooth({{0, 0}, {0.4f, 1}, {1, 0.2f}});
    });
}

Handle<UIParticle> Decorations::AddBurst(const Node& parent, Vec2 position) {
    return AddGlints(parent, "Burst", position, [](ParticleSystem& system) {
        system.playOnWake = false;
        system.bursts = {{0, 48}};
        system.shape.radius = 50;
        system.startLifetime = {0.5f, 1};
        system.startSpeed = {250, 850};
        system.startSize = {24, 58};
        system.startSpin = {-200, 200};
        system.drag = 4;
        system.gravity = {0, -260, 0};
        system.sizeOverLife = Curve::Smooth({{0, 1}, {0.5f, 0.8f}, {1, 0}});
    });
}

Handle<CanvasGroup> Decorations::AddFlash(const Node& parent, float cornerRadius) {
    SceneObject& flash = AddRounded(parent, "Flash", kWhole, cornerRadius, kWhite)->object();
    // Invisible until the owner raises the alpha.
    return flash.AddComponent<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0; });
}

Node Decorations::AddBackdrop(const Node& parent, Color top, Color bottom) {
    const Handle<Image> backdrop = AddImage(parent, "Backdrop", nullptr, kWhole, top);
    backdrop->raycastTarget = true;
    backdrop->object().AddComponent<SafeAreaIgnorer>();
    // The sheet has the top colour and this fade brings in the bottom one. Callers add to the
    // returned sheet, so their pictures come after the fade and lie over it.
    AddImage(NodeOf(backdrop), "Blend", Sprites::Get(Element::Fade), kWhole, bottom);
    return NodeOf(backdrop);
}

}  // namespace vantrel
