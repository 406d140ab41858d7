#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace vantrel {
class BoxCollider;
}

namespace vantrel::Dorvan {

/// Says where, and how densely, the grass system or scatterer above it places things. The area is the box collider on
/// its object; the density at a point is `baseInfluence` plus each of the detail map's masks times its weight.
class GPUTerrainDensityVolume : public Component {
public:
    float baseInfluence = 0;
    float influenceRed = 1;
    float influenceGreen = 0;
    float influenceBlue = 0;
    float influenceAlpha = 0;

    /// A new child of `parent` with a volume over a box given in world space. Its collider only measures, and is off.
    static Handle<GPUTerrainDensityVolume> CreateUnder(const SceneObject& parent, std::string name, const Bounds& box);

    Vec4 ChannelWeights() const { return {influenceRed, influenceGreen, influenceBlue, influenceAlpha}; }
    /// Without a collider, a unit cube at the volume's position.
    Bounds GetWorldBounds() const;
    Handle<BoxCollider> VolumeCollider() const;

    /// Tells the scatterer or the grass system above that the volume has changed.
    void NotifyParent() const;
    /// For authoring tools that add or reset a volume: makes its collider a centred trigger of 20 m a side.
    void Reset() const;

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override { lastBounds = GetWorldBounds(); }
    void OnFrame() override;
    void OnEdited() override;
    void OnDrawAids(bool selected) override;

    Bounds lastBounds;
};

}  // namespace vantrel::Dorvan
