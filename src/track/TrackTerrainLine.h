#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Mesh;
class MeshFilter;
class MeshRenderer;
struct MeshData;

/// The best-distance line: a thin wall, or a ribbon, draped across world x over whatever colliders lie at z = `zPos`.
/// It hugs both sides of a cliff instead of bridging it.
///
/// Its vertices are world positions, so its object must stand at the origin, with a mesh filter and a renderer whose
/// material takes "_Alpha". In play it is built only on request; outside play mode, every frame.
class TrackTerrainLine : public Component {
public:
    float width = 10;                 ///< centred on x = 0, m
    float cellSize = 0.5f;            ///< spacing of the rays, m
    float maxVerticalStep = 2;        ///< a greater difference between neighbouring rays is a cliff, m
    float zPos = 0;                   ///< world z, m
    int refinementIterations = 6;     ///< bisections on each side of a cliff
    float raycastStartHeight = 100;   ///< world y, m
    float raycastDownDistance = 250;  ///< reach below y = 0, m
    LayerMask layerMask = kAllLayers;
    bool includeTriggers = true;
    bool buildVerticalWall = true;     ///< otherwise a ribbon that lies on the surface
    float wallHeight = 2;              ///< m
    float baseLift = 0.01f;            ///< of every hit, along world up, m
    bool doubleSided = true;           ///< walls only
    float ribbonHalfThickness = 0.1f;  ///< m
    float surfaceOffset = 0.01f;       ///< of the ribbon, along the surface normal, m
    Color vertexColor = kWhite;
    bool drawDebug = false;  ///< show the rays as debug lines

    /// Rebuilds the line at `zPos`, without fading.
    void UpdateMesh();
    /// Fades the line in from nothing over 0.3 s of game time.
    void Show();

private:
    struct RayHitData {
        Vec3 point;
        Vec3 normal = kUp;
        float xOffset = 0;  ///< world x of the ray
        bool hit = false;
    };

    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    RayHitData PerformRaycast(float x) const;
    /// The last hit, going from `start` towards `endX`, that is still at about the height of `start`.
    RayHitData RefineEdge(RayHitData start, float endX) const;
    void Connect(MeshData& data, const RayHitData& from, const RayHitData& to) const;
    void AddSegment(MeshData& data, const RayHitData& from, const RayHitData& to) const;
    /// `v` is 0 at the wall's foot or the ribbon's back edge, and 1 at the top or the front.
    void AddCorner(MeshData& data, const RayHitData& at, float v) const;

    Routine FadeIn();
    void SetAlpha(float alpha);

    Handle<MeshFilter> meshFilter;
    Handle<MeshRenderer> meshRenderer;
    Transient<Handle<Mesh>> lineMesh;
};

}  // namespace vantrel
