/*
 * Builds a level from one track, a terrain and strips that follow the track. `Load` creates the
 * objects inside the scene's loading callback, then has the track update its tools and the terrain
 * generate. The handles it leaves in the struct are what tests read afterwards, and the next
 * `Load` replaces them.
 */
#pragma once

#include "dorvan/terrain/GPUTerrainPathLayer.h"
#include "dorvan/terrain/TerrainRig.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "track/Track.h"
#include "track/TrackMeshFilter.h"
#include "track/TrackSection.h"
#include "track/TrackTerrain.h"

namespace vantrel {

/// A curved, climbing road through a valley, for tests and benchmarks. The terrain is 120 m wide.
struct RoadLandscape {
    static constexpr float kRoadWidth = 10;   ///< m
    static constexpr float kBedDepth = 0.3f;  ///< of the ground below the road, m

    Handle<Track> track;
    Handle<MeshCollider> road;
    Dorvan::TerrainRig terrain;

    /// Loads the scene and builds it as a level does.
    void Load(std::string sceneName, float length) {
        SceneManager::Load(std::move(sceneName), [&] {
            const Bounds box{{0, 30, length / 2}, {60, 60, length / 2}};
            // The terrain comes first because `AddTrack` puts a layer into its detail pass, and
            // the track second because the valley and the ribbons become its children.
            terrain = Dorvan::TerrainRig::AddTo(*SceneObject::Create("Terrain"), box);
            AddTrack(length);
            AddValley();
            // The same strip is stamped in both modes: 18 m wide, 4 m beyond the road on either
            // side, and 0.3 m lower.
            terrain.AddStamp(AddRibbon("Fill", kRoadWidth + 8, -kBedDepth), Dorvan::StampMode::Add);
            terrain.AddStamp(AddRibbon("Cut", kRoadWidth + 8, -kBedDepth), Dorvan::StampMode::Subtract);
            road = AddRibbon("Road", kRoadWidth, 0).AddComponent<MeshCollider>();
        });
        // The ribbons have no mesh until the track's tools are updated, so this precedes the
        // terrain's generation.
        track->UpdateAllSceneTools();
        terrain.generator->Initialize();
    }

private:
    void AddTrack(float length) {
        std::vector<Vec3> anchors;
        // A length of 200 gives (-8, 0, 0), (8, 4, 100) and (-8, 8, 200), so the road swings from
        // side to side and rises 4 m per anchor. Below 100 there is only the first.
        for (int i = 0; static_cast<float>(i) * 100 <= length; ++i)
            anchors.emplace_back(i % 2 * 16 - 8, i * 4, i * 100);
        const Handle<SceneObject> object = SceneObject::Create("Track");
        object->AddComponent<Dorvan::PathContainer>()->SetBezierPath(Dorvan::BezierPath(anchors));
        track = object->AddComponent<Track>();

        const auto mask = object->AddComponent<Dorvan::GPUTerrainPathLayer>();
        mask->lineThickness = kRoadWidth + 3;
        terrain.detailPass->alphaChannel.emplace_back(mask);
    }

    void AddValley() const {
        const Handle<SceneObject> object = SceneObject::Create("Valley", Handle(&track->transform()));
        terrain.AddStamp(*object);
        const auto strip = object->AddComponent<TrackTerrain>();
        strip->width = 150;
        strip->height = 16;
        strip->noiseFrequency = 0.025f;
        strip->noiseOctaves = 3;
        strip->heightCurve.keys = {{0.12f, 0}, {0.7f, 1}};
    }

    /// A flat band along the whole track.
    SceneObject& AddRibbon(std::string name, float width, float height) const {
        MeshData data;
        // The piece is 2 m long and carries `height` in its vertices; the object itself is not
        // moved.
        data.positions = {
            {-width / 2, height, -1}, {width / 2, height, -1}, {-width / 2, height, 1}, {width / 2, height, 1}};
        data.Triangles() = GridTriangles(2, 2);
        data.RecalculateNormals();
        const Handle<Mesh> mesh = Create<Mesh>(std::move(data));
        const Handle<SceneObject> piece = SceneObject::CreateTemplate("Piece");
        MeshRenderer::AddTo(*piece, mesh, Material::Default());
        piece->AddComponent<MeshCollider>()->SetSharedMesh(mesh);

        const Handle<SceneObject> object = SceneObject::Create(std::move(name), Handle(&track->transform()));
        MeshRenderer::AddTo(*object, nullptr, nullptr);
        object->AddComponent<TrackMeshFilter>();
        const auto section = object->AddComponent<TrackSection>();
        section->fillTrack = true;
        section->segmentPrefab = piece;
        return *object;
    }
};

}  // namespace vantrel
