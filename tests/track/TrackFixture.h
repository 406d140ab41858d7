#pragma once

#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "track/Track.h"

namespace vantrel {

class TrackFixture : public EngineTest {
protected:
    static Dorvan::BezierPath Straight(Vec3 to) { return Dorvan::BezierPath(std::vector{kZero, to}); }

    static Handle<Track> AddTrack(const Dorvan::BezierPath& path) {
        const auto object = SceneObject::Create("Track");
        object->AddComponent<Dorvan::PathContainer>()->SetBezierPath(path);
        return object->AddComponent<Track>();
    }

    /// A child of the track with an empty filter, renderer and mesh collider.
    static Handle<SceneObject> AddRoadObject(const Handle<Track>& track) {
        auto object = SceneObject::Create("Road", &track->transform());
        MeshRenderer::AddTo(*object, nullptr, nullptr);
        object->AddComponent<MeshCollider>();
        return object;
    }

    /// A level quad of this length along z and 4 m wide, centred on the origin.
    static Handle<Mesh> Slab(float length) {
        return Resources::Shared<Mesh>(fmt::format("Slab{}", length), [=] {
            const float z = length / 2;
            MeshData data{.positions = {{-2, 0, -z}, {2, 0, -z}, {-2, 0, z}, {2, 0, z}},
                          .subMeshes = {{0, 2, 1, 1, 2, 3}}};
            data.RecalculateNormals();
            return Create<Mesh>(data, "Slab");
        });
    }

    static Handle<Mesh> Shown(const Component& tool) { return tool.GetComponent<MeshFilter>()->sharedMesh; }
};

}  // namespace vantrel
