#pragma once

#include <vector>

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Mesh;
class MeshFilter;

/// Dents the car's visible meshes where it hits something hard. It sits beside the car's `Rigidbody`, and works on
/// each filter's own copy of its mesh.
class ArcadeDamageSystem : public Component, public PhysicsListener {
public:
    bool damageEnabled = false;
    std::vector<Handle<MeshFilter>> ObjectMeshFilters;  ///< those that are active at the start can be dented
    float deformationIntensity = 1;                     ///< times `deformationSmoothness`, a full dent's depth in m
    float deformationSmoothness = 0.5f;
    float deformationRadius = 0.5f;  ///< m, world space
    int maxDeformationsPerVertex = 3;
    float collisionImpulseThreshold = 7000;  ///< N s; only more than this dents
    float maxCollisionImpulse = 100;         ///< N s that make a full dent
    float maxTotalDisplacement = 0.2f;       ///< from a vertex's undamaged position, in mesh units
    float noiseFrequency = 8;                ///< 1/m
    float noiseMagnitude = 0.35f;            ///< of the depth
    float noiseTangentialMagnitude = 0.05f;  ///< of the radius
    float noiseCollisionOffsetRange = 100;

    Event<> onDeformationApplied;
    Event<> onDeformationReset;

    /// Pushes every part in along `contactNormal` around a point, both in world space.
    void ApplyGlobalDeformation(const Vec3& contactPoint, const Vec3& contactNormal, float intensity);
    void ResetDeformation();
    /// Takes the active ones of `ObjectMeshFilters`, as they look now, as the undamaged parts.
    void InitializeRenderMeshes();
    /// Makes every mesh below this object a part.
    void DetectChildMeshes();

private:
    struct Part {
        Handle<Mesh> mesh;
        Handle<Transform> transform;
        std::vector<Vec3> originalVertices;
        std::vector<Vec3> vertices;
        std::vector<int> deformationCounts;

        void Upload() const;
    };

    struct Impact {
        Vec3 point;
        Vec3 normal;
        float intensity = 0;
        Vec3 noiseOffset;
    };

    /// The first steps of a collision whose first was too soft to dent alone. A landing reaches the hull over a few
    /// steps (one end, then the other, after the springs have taken what they can), and the blow is their sum.
    struct Opening {
        static constexpr int kSteps = 4;

        Handle<Collider> collider;
        float impulse = 0;
        /// The strongest contact so far, in this object's space, which moves on with the car between the steps.
        Vec3 point;
        Vec3 normal;
        float strongestImpulse = 0;
        int stepsLeft = kSteps - 1;

        void Consider(const ContactPoint& contact, const Transform& space);
    };

    struct DeformJob;

    void OnStart() override { InitializeRenderMeshes(); }
    void OnDrawAids(bool selected) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    /// Dents at the strongest point of a blow, given in world space.
    void Strike(float impulse, const Vec3& point, const Vec3& normal);
    void RunDeformJobOnPart(Part& part, const Impact& impact) const;

    Transient<std::vector<Part>> parts;
    Transient<std::vector<Opening>> openings;
    Vec3 lastContactPoint;
    bool showDeformationGizmos = false;
};

}  // namespace vantrel
