/*
 * Turns collision impulses into lasting dents in the car's meshes. The collision callbacks either
 * strike at once or add up a soft collision over its first steps until it is hard enough. A strike
 * becomes one impact that all parts share, and each part within reach moves its own copy of the
 * vertices in parallel, then uploads it. The parts must have been taken before the first blow,
 * because dents, limits and resets all work from the copies made then.
 */
#include "game/car/ArcadeDamageSystem.h"

#include <algorithm>

#include "engine/core/Jobs.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

constexpr size_t kVerticesPerBatch = 64;

float Roughness(const Vec3& point) {
    const float noise = Noise::Simplex(point);
    // A NaN passed on would end up in the vertex and stay there, since each dent starts from the
    // last position.
    return std::isnan(noise) ? 1 : Clamp(noise, -1, 1);
}

}  // namespace

/// Dents one vertex a call, and writes nothing but that vertex and its count.
struct ArcadeDamageSystem::DeformJob {
    const ArcadeDamageSystem& settings;
    const Impact& impact;
    Part& part;
    Mat4 localToWorld;
    Vec3 localNormal;

    void operator()(size_t index) const {
        Vec3& vertex = part.vertices[index];
        const Vec3 world = TransformPoint(localToWorld, vertex);
        const float distance = Distance(impact.point, world);
        // A vertex that has used up its dents stays put until a reset clears the counts or the
        // parts are taken anew.
        if (distance > settings.deformationRadius || part.deformationCounts[index] >= settings.maxDeformationsPerVertex)
            return;

        const Vec3& original = part.originalVertices[index];
        // The dent fades linearly with world distance: with a radius of 0.5, a vertex 0.25 away
        // moves by half of the full dent.
        const Vec3 dented = vertex + FullDent(world) * InverseLerp(settings.deformationRadius, 0, distance);
        // The limit is measured from the undamaged position, not the current one, so repeated
        // blows cannot add up past it.
        vertex = original + ClampLength(dented - original, settings.maxTotalDisplacement);
        ++part.deformationCounts[index];
    }

    /// How a vertex would move if it lay at the point of impact. The noise depends on its place alone, so vertices that
    /// coincide move together and the mesh does not tear.
    Vec3 FullDent(const Vec3& world) const {
        const float first = Roughness(world * settings.noiseFrequency + impact.noiseOffset);
        // Another frequency and offset keep the second sample from mirroring the first, which
        // would make all scatter run along one diagonal.
        const float second = Roughness(impact.noiseOffset * 1.31f + world * (settings.noiseFrequency * 1.37f));
        // The floor of zero keeps a noise magnitude above 1 from turning a dent outwards. With the
        // defaults and an intensity of 1 the depth runs from 0.325 to 0.675, so close to the
        // impact the displacement limit of 0.2 decides.
        const float depth = std::max(1 + settings.noiseMagnitude * first, 0.0f) * settings.deformationIntensity *
                            impact.intensity * settings.deformationSmoothness;
        // The cross product with a nearly parallel axis would be too short to normalize, so a
        // normal close to vertical is crossed with the right axis instead.
        const Vec3 tangent = Normalized(cross(localNormal, std::abs(localNormal.y) < 0.99f ? kUp : kRight));
        const Vec3 scatter = tangent * first + cross(localNormal, tangent) * second;
        return localNormal * depth + scatter * (settings.noiseTangentialMagnitude * settings.deformationRadius);
    }
};

void ArcadeDamageSystem::Part::Upload() const {
    if (!mesh) return;
    mesh->Edit([this](MeshData& data) {
        data.positions = vertices;
        data.RecalculateNormals();
    });
}

void ArcadeDamageSystem::InitializeRenderMeshes() {
    // Calling this on a dented car makes the dents part of the undamaged shape: a later reset
    // returns to them, and each vertex gets its full number of dents back.
    parts.clear();
    for (const Handle<MeshFilter>& filter : ObjectMeshFilters) {
        if (!filter || !filter->object().IsActiveInHierarchy() || !filter->sharedMesh) continue;
        const Handle<Mesh> mesh = filter->MeshInstance();
        mesh->dynamic = true;
        const std::vector<Vec3>& vertices = mesh->Data().positions;
        parts.push_back({mesh, &filter->transform(), vertices, vertices, std::vector<int>(vertices.size())});
    }
}

void ArcadeDamageSystem::DetectChildMeshes() {
    ObjectMeshFilters = object().GetComponentsInChildren<MeshFilter>(true);
    InitializeRenderMeshes();
}

void ArcadeDamageSystem::Opening::Consider(const ContactPoint& contact, const Transform& space) {
    const float strength = Length(contact.impulse);
    // Only a weaker contact is turned away, so the first one fills in the point and normal even
    // when its impulse is zero.
    if (strength < strongestImpulse) return;
    strongestImpulse = strength;
    point = space.InverseTransformPoint(contact.point);
    normal = space.InverseTransformDirection(contact.normal);
}

void ArcadeDamageSystem::OnCollisionEnter(const Collision& collision) {
    if (!damageEnabled || collision.contacts.empty()) return;
    const float impulse = Length(collision.impulse);
    const ContactPoint& contact = collision.contacts.front();
    if (impulse > collisionImpulseThreshold) {
        Strike(impulse, contact.point, contact.normal);
        return;
    }
    // Too soft to dent alone, so it is kept for OnCollisionStay to add to. A hard first contact
    // returns above and leaves no opening, so the same collision does not dent again as it lasts.
    Opening& opening = openings.emplace_back(Opening{.collider = collision.collider, .impulse = impulse});
    opening.Consider(contact, transform());
}

void ArcadeDamageSystem::OnCollisionStay(const Collision& collision) {
    const auto opening = std::ranges::find(openings, collision.collider, &Opening::collider);
    if (opening == openings.end()) return;
    opening->impulse += Length(collision.impulse);
    if (!collision.contacts.empty()) opening->Consider(collision.contacts.front(), transform());
    // Copied because the erase below invalidates the iterator while the strike still needs the
    // values.
    const Opening blow = *opening;
    const bool hardEnough = blow.impulse > collisionImpulseThreshold;
    // With a threshold of 7000, impulses of 3000, 2500 and 2000 reach 7500 in the second stay and
    // dent there. Otherwise the third stay brings the counter from 3 to 0 and the opening is
    // dropped, so long scraping never sums up to a blow.
    if (hardEnough || --opening->stepsLeft == 0) openings.erase(opening);
    if (damageEnabled && hardEnough) {
        Strike(blow.impulse, transform().TransformPoint(blow.point), transform().TransformDirection(blow.normal));
    }
}

void ArcadeDamageSystem::OnCollisionExit(const Collision& collision) {
    std::erase_if(openings, [&](const Opening& opening) { return opening.collider == collision.collider; });
}

void ArcadeDamageSystem::Strike(float impulse, const Vec3& point, const Vec3& normal) {
    // The lower bound keeps a maximum of zero from dividing by zero.
    ApplyGlobalDeformation(point, normal, Clamp01(impulse / std::max(maxCollisionImpulse, 1e-4f)));
    onDeformationApplied.Raise();
}

// A direct call bypasses the threshold and `damageEnabled`, and does not raise
// `onDeformationApplied`; that is left to Strike.
void ArcadeDamageSystem::ApplyGlobalDeformation(const Vec3& contactPoint, const Vec3& contactNormal, float intensity) {
    showDeformationGizmos = true;
    lastContactPoint = contactPoint;
    Impact impact{contactPoint, contactNormal, intensity};
    for (int axis = 0; axis < 3; ++axis) {
        // Drawn once per impact, so two blows at the same place leave different dents while all
        // parts see the same noise.
        impact.noiseOffset[axis] = Random::Range(-noiseCollisionOffsetRange, noiseCollisionOffsetRange);
    }
    for (Part& part : parts) RunDeformJobOnPart(part, impact);
}

void ArcadeDamageSystem::RunDeformJobOnPart(Part& part, const Impact& impact) const {
    if (!part.mesh || !part.transform) return;
    const Mat4& localToWorld = part.transform->LocalToWorld();
    const Bounds reach{impact.point, Vec3(deformationRadius)};
    // Parts out of reach skip both the vertex loop and the upload.
    if (!reach.Intersects(part.mesh->LocalBounds().Transformed(localToWorld))) return;

    // Distances are measured in world space but vertices move in the part's own space, so the push
    // direction has to be converted.
    const Vec3 localNormal = Normalized(part.transform->InverseTransformDirection(impact.normal));
    Jobs::ParallelFor(part.vertices.size(), kVerticesPerBatch,
                      DeformJob{*this, impact, part, localToWorld, localNormal});
    part.Upload();
}

void ArcadeDamageSystem::ResetDeformation() {
    for (Part& part : parts) {
        part.vertices = part.originalVertices;
        std::ranges::fill(part.deformationCounts, 0);
        part.Upload();
    }
    // Hides the aids too, as the last contact point no longer marks a dent.
    showDeformationGizmos = false;
    onDeformationReset.Raise();
}

void ArcadeDamageSystem::OnDrawAids(bool /*selected*/) {
    if (!showDeformationGizmos) return;
    DebugDraw::WireSphere(lastContactPoint, 0.1f, Color(1, 0, 0));
    DebugDraw::WireSphere(lastContactPoint, deformationRadius, Color(1, 1, 0));
}

}  // namespace vantrel
