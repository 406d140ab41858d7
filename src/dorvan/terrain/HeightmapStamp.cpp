/*
 * Raises OnStampUpdated after an edit and, outside play mode, in frames that find the transform
 * moved or the mesh replaced.
 */
#include "dorvan/terrain/HeightmapStamp.h"

#include "engine/gfx/MeshRenderer.h"

namespace vantrel::Dorvan {

void HeightmapStamp::OnEdited() {
    LookUpParts();
    NotifyChange();
}

void HeightmapStamp::OnFrame() {
    if (Time::IsPlaying()) return;
    // Both marks are read and reset before the test, so a move together with a swap raises one
    // event.
    const bool moved = std::exchange(transform().hasChanged, false);
    const bool swapped = std::exchange(lastMesh, CurrentMesh()) != CurrentMesh();
    if (moved || swapped) NotifyChange();
}

void HeightmapStamp::LookUpParts() {
    meshRenderer = GetComponent<MeshRenderer>();
    meshFilter = GetComponent<MeshFilter>();
    lastMesh = CurrentMesh();
}

Handle<Mesh> HeightmapStamp::CurrentMesh() const {
    return meshFilter ? meshFilter->sharedMesh : nullptr;
}

}  // namespace vantrel::Dorvan
