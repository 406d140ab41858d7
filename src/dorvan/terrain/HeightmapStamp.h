#pragma once

#include "engine/scene/Component.h"

namespace vantrel {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace vantrel

namespace vantrel::Dorvan {

/// The numbers are those of the height shader's passes.
enum class StampMode {
    Add,       ///< raises the ground to the mesh's highest surface
    Subtract,  ///< cuts the ground down to the mesh's lowest surface
};

/// Lets the mesh on its object shape the terrain of every height pass that lists it. The object needs a mesh filter
/// and a mesh renderer; in play mode the pass hides that renderer.
class HeightmapStamp : public Component {
public:
    StampMode mode = StampMode::Add;
    Handle<MeshRenderer> meshRenderer;  ///< looked up on enabling
    Handle<MeshFilter> meshFilter;      ///< looked up on enabling

    static inline Event<Handle<HeightmapStamp>> OnStampUpdated;

    /// Tells the height passes that list this stamp that its shape has changed.
    void NotifyChange() { OnStampUpdated.Raise(this); }
    /// The filter's mesh, or none.
    Handle<Mesh> CurrentMesh() const;

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override { LookUpParts(); }
    void OnEdited() override;
    void OnFrame() override;

    void LookUpParts();

    Handle<Mesh> lastMesh;
};

}  // namespace vantrel::Dorvan
