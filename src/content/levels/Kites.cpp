/*
 * Flies kites beside the road, each as a chain of parents and children: a peg on the ground, a
 * line, a sail at its top and a tail of joints below the sail. Every part but the peg and the
 * tail's root sways on its own, and as children move with their parents, the motions add up. The
 * tail is one mesh, which the shader bends after the joints.
 */
#include "content/levels/Kites.h"

#include "content/levels/LevelScene.h"
#include "content/models/Harvest.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Random.h"
#include "rendering/TailShaderController.h"
#include "rendering/scenery/Swayer.h"

namespace vantrel {
namespace {

constexpr float kLean = 20;  ///< of a line towards the road, degrees
constexpr int kLinks = TailShaderController::kMaxChainLength;
// The joints divide the tail evenly, and their number is the most that the controller takes.
constexpr float kLinkLength = Models::kKiteTailLength / kLinks;
constexpr float kCurl = 9;         ///< by which the wind bends each joint of a tail, degrees
// With 0.17 of a period between neighbours, a full wave spans about six joints.
constexpr float kLinkLag = 0.17f;  ///< of each joint behind the one before, in periods: this sends a wave down the tail

/// A child that rocks from side to side about a tilt.
Handle<SceneObject> AddJoint(const Handle<SceneObject>& parent, std::string name, const Vec3& position, float tilt,
                             float swing, float period, float phase) {
    auto joint = SceneObject::Create(std::move(name), parent);
    joint->transform().SetLocalPosition(position);
    joint->transform().SetLocalEulerAngles({0, 0, tilt});
    const auto swayer = joint->AddComponent<Swayer>();
    swayer->amplitude = {0, 0, swing};
    swayer->period = period;
    swayer->phase = phase;
    return joint;
}

// Widens the bounds to the tail's length in every direction. Bounds of the straight mesh could get
// a tail culled that is bent into view.
Handle<Mesh> TailMesh(const Kites::Kite& kite) {
    auto mesh = Models::KiteTail(kite.cloth, kite.trim).SharedMesh();
    // The shader may bend it any way.
    mesh->SetLocalBounds({kZero, Vec3(Models::kKiteTailLength)});
    return mesh;
}

void AddTail(const Handle<SceneObject>& sail, const Kites::Kite& kite, const Handle<Material>& material, float phase) {
    const auto tail = SceneObject::Create("Tail", sail);
    tail->transform().SetLocalPosition(Models::kKiteFoot);
    MeshRenderer::AddTo(*tail, TailMesh(kite), material);
    const auto controller = tail->AddComponent<TailShaderController>();
    controller->resolution = 1 / kLinkLength;

    Handle<SceneObject> link = tail;
    for (int i = 0; i < kLinks; ++i) {
        // Each joint hangs from the one before, so the tilts add up: 9 degrees at the first, 27 at
        // the third. The first sits at the tail's root and the others one link farther down. The
        // sign mirrors the curl on the other side of the road.
        link = AddJoint(link, "Link", i == 0 ? kZero : kDown * kLinkLength, Sign(kite.x) * kCurl, 22, 1.5f,
                        phase - kLinkLag * static_cast<float>(i));
        // The chain must run from the root to the tip, as the joints stand for successive lengths
        // of the mesh.
        controller->tailChain.emplace_back(&link->transform());
    }
}

}  // namespace

void Kites::operator()(LevelScene& scene) const {
    const auto tailMaterial = Create<Material>("Scenery/Tail", "KiteTail");
    RandomStream random;
    for (const Kite& kite : kites) {
        const auto peg = scene.AddOnGround("Kite", kite.z, kite.x, random.Range(-20.0f, 20.0f));
        const auto line =
            AddJoint(peg, "Line", kZero, Sign(kite.x) * kLean, 5, random.Range(5.0f, 7.0f), random.Value());
        MeshRenderer::AddTo(*line, Models::KiteLine(kite.line).SharedMesh(), Model::SharedMaterial());
        // The sail sits at the line's end and shares its lean: on a 10 m line it flies about 9.4 m
        // up and 3.4 m nearer the road than its peg.
        const auto sail = AddJoint(line, "Sail", kUp * kite.line, 0, 14, 3, random.Value());
        MeshRenderer::AddTo(*sail, Models::Kite(kite.cloth, kite.trim).SharedMesh(), Model::SharedMaterial())
            ->receiveShadows = false;
        AddTail(sail, kite, tailMaterial, random.Value());
    }
}

}  // namespace vantrel
