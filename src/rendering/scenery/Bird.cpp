/*
 * Waits for the first trigger contact, then picks a direction once and accelerates along it until
 * the lifetime ends. OnTriggerEnter sets up everything that OnFrame and Flap use, including the
 * take-off time from which both lifetime and wing strokes are measured.
 */
#include "rendering/scenery/Bird.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Easing.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace vantrel {

Vec3 Bird::CalculateTargetDir(const Collider& other) const {
    // Height is removed before the heading is measured, so the climb depends only on the pitch
    // angle.
    const Vec3 away = Normalized(ProjectOnPlane(transform().Position() - other.transform().Position(), kUp));
    const float heading =
        SignedAngle(kForward, away, kUp) + Random::Range(-yTakeOffAngleVariance, yTakeOffAngleVariance);
    const float pitch = defaultXZTakeOffAngle + Random::Range(-xzTakeOffAngleVariance, xzTakeOffAngleVariance);
    return Euler(pitch, heading, 0) * kForward;
}

void Bird::OnTriggerEnter(Collider& other) {
    // The exchange lets only the first contact through, so a later one cannot restart the flight
    // or change its direction.
    if (std::exchange(hasFlown, true)) return;
    if (const auto trigger = GetComponent<Collider>()) trigger->SetEnabled(false);
    if (bodyMeshFilter && flyingMesh) bodyMeshFilter->sharedMesh = flyingMesh;
    ShowWings(true);
    flyDirection = CalculateTargetDir(other);
    vel = flyDirection * takeOffSpeed;
    // Only the horizontal part of the velocity is faced, which keeps the body level whatever the
    // pitch of the flight.
    transform().SetRotation(LookRotation(ProjectOnPlane(vel, kUp)));
    startTime = Time::Now();
}

void Bird::ShowWings(bool shown) {
    for (const Handle<SceneObject>& wing : {leftWing, rightWing}) {
        if (wing) wing->SetActive(shown);
    }
}

void Bird::OnFrame() {
    if (!hasFlown) return;
    if (Time::Now() > startTime + lifetime) Destroy(Handle(&object()));
    // The push is along the flight direction, so the path stays straight: from 2 m/s at 10 m/s²,
    // the speed after one second is about 12 m/s.
    vel += accel * flyDirection * Time::Delta();
    transform().SetPosition(transform().Position() + vel * Time::Delta());
    Flap();
}

void Bird::Flap() {
    // The stroke runs from 0 to 1 and back: with a period of 0.1 s it peaks at 0.1 s and is down
    // again at 0.2 s.
    const float stroke = Evaluate(Ease::InOutQuad, PingPong((Time::Now() - startTime) / flapPeriod, 1));
    const float angle = Lerp(minWingAngle, maxWingAngle, stroke);
    if (leftWing) leftWing->transform().SetLocalRotation(Euler(0, 0, angle));
    if (rightWing) rightWing->transform().SetLocalRotation(Euler(0, 0, -angle));
    if (!bodyMeshFilter) return;
    Transform& body = bodyMeshFilter->transform();
    // The y scale is replaced, not multiplied, so the squash does not build up over frames; a
    // factor of 0.5 moves it between 1 and 1.5.
    body.SetLocalScale({body.LocalScale().x, 1 + stroke * squashFactor, body.LocalScale().z});
}

}  // namespace vantrel
