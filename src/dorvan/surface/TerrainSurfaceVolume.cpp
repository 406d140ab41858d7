/*
 * Keeps a box of further layers registered with a terrain definition while the component is
 * enabled, and draws that box when it is selected.
 */
#include "dorvan/surface/TerrainSurfaceVolume.h"

#include "engine/gfx/DebugDraw.h"
#include "engine/scene/SceneManager.h"

namespace vantrel::Dorvan {

void TerrainSurfaceVolume::OnEnable() {
    // The definition found is kept in the field, so disabling reaches the one that was registered
    // with, and a later enable skips the search while it exists.
    if (!targetTerrain) targetTerrain = object().GetComponentInParent<TerrainSurfaceDefinition>();
    if (!targetTerrain) targetTerrain = SceneManager::FindFirst<TerrainSurfaceDefinition>();
    if (targetTerrain) targetTerrain->RegisterVolume(this);
}

void TerrainSurfaceVolume::OnDisable() {
    if (targetTerrain) targetTerrain->UnregisterVolume(this);
}

void TerrainSurfaceVolume::OnDrawAids(bool selected) {
    if (!selected) return;
    constexpr Color kOrange{1, 0.5f, 0};
    DebugDraw::WireBox(Box(), kOrange.WithAlpha(0.5f));
    DebugDraw::Box(Box(), kOrange.WithAlpha(0.1f));
}

}  // namespace vantrel::Dorvan
