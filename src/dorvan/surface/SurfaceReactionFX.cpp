/*
 * Gathers the contacts that match its surface as events arrive, and turns them into particles once
 * a frame in the late step. Their speeds and intensities add up to one earned amount, the
 * accumulator converts it to a whole count, and that count is divided among the contacts. The
 * queue is emptied whether or not anything was emitted.
 */
#include "dorvan/surface/SurfaceReactionFX.h"

#include "engine/animation/ParticleSystem.h"

namespace vantrel::Dorvan {

void SurfaceReactionFX::OnWake() {
    constexpr size_t kUsualContacts = 16;
    pending.reserve(kUsualContacts);
    particles = GetComponent<ParticleSystem>();
    particles->emissionEnabled = false;
}

void SurfaceReactionFX::OnEnable() {
    SurfaceEvents::OnContact.Add(this, &SurfaceReactionFX::OnContact);
}

void SurfaceReactionFX::OnDisable() {
    SurfaceEvents::OnContact.Remove(this, &SurfaceReactionFX::OnContact);
}

void SurfaceReactionFX::OnLateFrame() {
    if (pending.empty()) return;
    if (const int count = accumulator.Earn(EarnedThisFrame()); count > 0) ShareOut(count);
    pending.clear();
}

void SurfaceReactionFX::OnContact(const SurfaceContactEvent& contact) {
    // A speed of exactly `minVelocity` passes. Comparing squares saves the square root for
    // contacts that are kept.
    if (contact.SurfaceTag == surfaceTag && contact.Intensity > minIntensityThreshold &&
        contact.Normal.y >= minNormalY && LengthSquared(contact.Velocity) >= Square(minVelocity)) {
        pending.push_back({contact.Position, contact.Normal, Length(contact.Velocity), contact.Intensity});
    }
}

float SurfaceReactionFX::EarnedThisFrame() const {
    float wanted = 0;
    for (const PendingEmission& contact : pending) {
        wanted += Time::Delta() * emissionMultiplier * contact.Speed * contact.Intensity;
    }
    // The cap applies to the sum: with the defaults, four contacts at 5 m/s and intensity 1 want
    // 200 particles a second and get 120.
    return std::min(wanted, Time::Delta() * maxParticlesPerSecond);
}

// The remainder goes round from a random contact, or the first wheel would get all of a thin stream.
void SurfaceReactionFX::ShareOut(int count) {
    const int contacts = static_cast<int>(pending.size());
    const int start = Random::Range(0, contacts);
    if (suppressParticleEmit) return;

    for (int i = 0; i < contacts; ++i) {
        const PendingEmission& contact = pending[static_cast<size_t>((start + i) % contacts)];
        // 5 particles over 3 contacts starting at contact 2 give 2 to contact 2, 2 to contact 0
        // and 1 to contact 1.
        const int share = count / contacts + (i < count % contacts ? 1 : 0);
        particles->Emit(share,
                        {.position = contact.Position + contact.Normal * normalOffset, .applyShapeToPosition = true});
    }
}

}  // namespace vantrel::Dorvan
