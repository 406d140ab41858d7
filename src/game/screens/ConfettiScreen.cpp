/*
 * Launches a pool of pieces from both sides shortly after the screen is shown, then steps them at
 * the physics rate until their time is up. `HandleStartShow` fills the pool and launches,
 * `OnPhysicsStep` moves or retires the live pieces, and hiding retires them all. Retired pieces
 * stay in the pool for the next burst, and `activeCount` must match the number of live ones, as it
 * decides whether the pool is walked at all.
 */
#include "game/screens/ConfettiScreen.h"

#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "game/screens/CoinParticle.h"
#include "game/screens/ScreenEffects.h"

namespace vantrel {
namespace {

constexpr float kMaxLaunchAngle = 15;  ///< from straight up, deg

}  // namespace

void ConfettiScreen::Burst() {
    Hide();
    Show();
}

void ConfettiScreen::OnStartShow() {
    // A routine still in its opening delay would otherwise launch the pieces a second time.
    showRoutine.Stop();
    showRoutine = StartRoutine(HandleStartShow());
}

void ConfettiScreen::OnStartHide() {
    StopConfetti();
}

void ConfettiScreen::OnDestroy() {
    ClearPool();
    Viewport::OnDestroy();
}

void ConfettiScreen::EnsurePool() {
    if (std::ssize(pieces) == count) return;
    ClearPool();
    for (int i = 0; i < count; ++i) {
        pieces.push_back({Instantiate(particlePrefab, &transform())});
        pieces.back().particle->object().SetActive(false);
    }
}

void ConfettiScreen::ClearPool() {
    // The list is emptied before the objects are destroyed, so it holds no pieces on their way
    // out.
    for (const Piece& piece : std::exchange(pieces, {})) {
        if (piece.particle) Destroy(Handle(&piece.particle->object()));
    }
    activeCount = 0;
}

void ConfettiScreen::StopConfetti() {
    showRoutine.Stop();
    for (Piece& piece : pieces) Retire(piece);
}

Routine ConfettiScreen::HandleStartShow() {
    co_await WaitSeconds(0.1f);
    ScreenEffects::PlaySound("firework", 0.75f);
    EnsurePool();
    for (int i = 0; i < count; ++i) {
        // Of 100 pieces, 0 to 49 come from the right and 50 to 99 from the left.
        if (pieces[i].particle) Launch(pieces[i], 2 * i < count);
    }
}

void ConfettiScreen::Launch(Piece& piece, bool fromRight) {
    CoinParticle& particle = *piece.particle;
    particle.object().SetActive(true);
    RectTransform& rect = *RectTransform::Of(particle.object());
    rect.SetPivot(Vec2(0.5f));
    rect.Place({fromRight ? 1 : 0, 0.5f}, {}, rect.SizeDelta());
    // The piece is already active during its start delay, so it begins at no size and leaves the
    // growing to `Step`.
    rect.SetLocalScale(kZero);

    const float angle = Random::Range(-1.0f, 1.0f) * kMaxLaunchAngle * kDegToRad;
    const float speed = maxVel * Random::Range(0.5f, 1.0f);
    const float inward = fromRight ? -1 : 1;
    particle.position = particle.prevPosition = {};
    // The absolute value turns both signs of the angle towards the middle. At 15 degrees and a
    // speed of 4000, that is about 1035 across and 3864 up.
    particle.velocity = speed * Vec2(inward * std::abs(std::sin(angle)), std::cos(angle));
    particle.rotation = Random::Range(0.0f, 360.0f);
    particle.angularVelocity = Random::Range(-1.0f, 1.0f) * maxAngularVelocity;
    if (const Handle<Image> image = particle.GetComponent<Image>(); image && !colors.empty()) {
        const Color tint = colors[Random::Range(0, static_cast<int>(colors.size()))];
        image->color = tint + kWhite * Random::Range(0.1f, 0.5f);
    }

    // Adds one only if the piece was not alive, so launching a live piece again does not count it
    // twice.
    activeCount += !std::exchange(piece.alive, true);
    piece.startTime = Time::Now() + Random::Range(0.0f, maxStartDelay);
    piece.endTime = piece.startTime + duration;
    piece.targetScale = Random::Range(0.2f, 1.0f);
}

void ConfettiScreen::OnPhysicsStep() {
    if (activeCount == 0) return;
    for (Piece& piece : pieces) {
        if (!piece.alive) continue;
        if (piece.particle && Time::Now() <= piece.endTime) {
            Step(piece);
        } else {
            Retire(piece);
        }
    }
}

void ConfettiScreen::Step(Piece& piece) {
    const float age = Time::Now() - piece.startTime;
    // With no growing time the age itself serves as the progress, which avoids a division by zero.
    const float grown = Evaluate(Ease::InOutCubic, scaleDuration > 0 ? age / scaleDuration : age);
    piece.particle->transform().SetLocalScale(Vec3(grown * piece.targetScale));
    // Until its delay has passed, the piece is scaled but not moved.
    if (age <= 0) return;
    // Set on every step, because `UpdatePhysics` clears it.
    piece.particle->acceleration = {0, gravity};
    piece.particle->UpdatePhysics();
}

void ConfettiScreen::Retire(Piece& piece) {
    // Subtracts nothing for a piece that is already retired, so `StopConfetti` can pass the whole
    // pool through here.
    activeCount -= std::exchange(piece.alive, false);
    if (piece.particle) piece.particle->object().SetActive(false);
}

}  // namespace vantrel
