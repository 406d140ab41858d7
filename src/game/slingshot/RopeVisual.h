#pragma once

#include <vector>

#include "engine/core/Owned.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Mesh;
struct MeshData;

/// The slingshot's band: a chain of Verlet nodes drawn as a tube, through the `MeshFilter` and `MeshRenderer` on its
/// object. Its ends are pinned to the poles and, until it is released, its middle to the car. It is purely visual.
class RopeVisual : public Component {
public:
    Vec3 A;  ///< the left end, world space; the band takes its length from the ends as they are when it wakes
    Vec3 B;  ///< the middle
    Vec3 C;  ///< the right end
    bool isReleased = false;

    int segments = 32;  ///< at least 2 are used
    int solverIterations = 8;
    float slackScale = 1;
    float preTension = 0;        ///< the fraction by which the rest lengths are shortened
    Vec3 gravity{0, -9.81f, 0};  ///< m/s²
    float damping = 0.01f;       ///< the fraction of the velocity lost in an update
    float timeScale = 1;
    float tensionFadesGravity = 1;  ///< how much of its weight a taut band loses
    float tensionRange = 0.25f;     ///< the relative stretch at which it is taut
    bool fixedTotalLength = true;   ///< otherwise the rest lengths follow the pins

    bool useMidSpanLine = true;  ///< holds the car in a straight pouch instead of at one node
    float midSpanLength = 0.8f;  ///< m
    int midSpanNodes = 5;

    float ropeThickness = 0.02f;     ///< m
    int radialSides = 12;            ///< at least 3 are used
    float cullingBoundsExtent = 50;  ///< m; the band moves only while a box of this half-size is in view
    float uvTilingAround = 1;
    float uvRepeatsAlong = 1;
    Vec2 uvOffset;

    /// Advances the band by this frame and redraws it, unless it is off screen.
    void UpdateRope();
    void SetReleased(bool value) { isReleased = value; }

private:
    /// The nodes that are pinned to the car.
    struct Hold {
        enum class Kind { None, Node, Pouch };

        Kind kind = Kind::None;
        int first = 0;
        int last = 0;
    };

    bool RunsOutsidePlayMode() const override { return true; }
    void OnWake() override;
    void OnEdited() override { OnWake(); }
    void OnDestroy() override { mesh.Reset(); }

    // RopeVisual.cpp
    int SegmentCount() const { return static_cast<int>(rest.size()); }
    void InitMode(bool held);
    void MeasureBaselines();
    void UpdateRestLengths();
    void SeedPositions();
    /// Where a node of the hold belongs.
    Vec3 HeldPosition(int node) const;
    bool IsPinned(int node) const;
    Vec3 FadedGravity() const;
    void Integrate(float seconds);
    void Pin();
    void RelaxSegments();

    // RopeVisualMesh.cpp
    void CreateMesh();
    bool IsVisible() const;
    void BuildTubeMesh();
    uint32_t SideCount() const;
    bool MeshFits() const;
    void ResizeMesh(MeshData& data);
    void ShapeTube(MeshData& data) const;
    void MapTube(MeshData& data) const;

    std::vector<Vec3> pos;    ///< world space
    std::vector<Vec3> prev;   ///< world space
    std::vector<float> rest;  ///< of each segment, m
    Hold hold;
    bool baselinesCaptured = false;
    float baseAB = 0;  ///< unstretched lengths, m
    float baseBC = 0;
    float baseAC = 0;

    Owned<Mesh> mesh;
    std::vector<Vec2> ring;  ///< the unit circle, one point a side
    bool uvsDirty = true;
};

}  // namespace vantrel
