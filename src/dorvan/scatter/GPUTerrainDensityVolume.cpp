/*
 * Keeps a box collider as the measure of a density volume and reports changes of it to the placing
 * component above. Outside play mode, OnFrame compares the world bounds with those last seen and
 * OnEdited reacts to edited fields; both end in NotifyParent, which asks for a refresh and places
 * nothing itself.
 */
#include "dorvan/scatter/GPUTerrainDensityVolume.h"

#include "dorvan/scatter/GPUTerrainGrassSystem.h"
#include "dorvan/scatter/GPUTerrainHybridScatterer.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/physics/Collider.h"

namespace vantrel::Dorvan {

Handle<GPUTerrainDensityVolume> GPUTerrainDensityVolume::CreateUnder(const SceneObject& parent, std::string name,
                                                                     const Bounds& box) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name), Handle(&parent.transform()));
    object->transform().SetPosition(box.center);
    object->AddComponent<BoxCollider>([&](BoxCollider& collider) {
        collider.SetEnabled(false);
        collider.SetTrigger(true);
        collider.SetSize(box.Size());
    });
    // The volume is added after its collider, because OnEnable records the bounds and would find
    // the unit cube without one.
    return object->AddComponent<GPUTerrainDensityVolume>();
}

Handle<BoxCollider> GPUTerrainDensityVolume::VolumeCollider() const {
    return GetComponent<BoxCollider>();
}

Bounds GPUTerrainDensityVolume::GetWorldBounds() const {
    const Handle<BoxCollider> collider = VolumeCollider();
    return collider ? collider->WorldBounds() : Bounds::CenterSize(transform().Position(), kOne);
}

void GPUTerrainDensityVolume::NotifyParent() const {
    // The scatterer takes precedence: a grass system is told only if there is no hybrid scatterer
    // above.
    if (const auto scatterer = object().GetComponentInParent<GPUTerrainHybridScatterer>()) return scatterer->Refresh();
    if (const auto grass = object().GetComponentInParent<GPUTerrainGrassSystem>()) grass->Refresh();
}

void GPUTerrainDensityVolume::Reset() const {
    const Handle<BoxCollider> collider = VolumeCollider();
    if (!collider) return;
    collider->SetTrigger(true);
    collider->SetSize(Vec3(20));
    collider->SetCenter(kZero);
}

void GPUTerrainDensityVolume::OnFrame() {
    if (Time::IsPlaying()) return;
    // Resizing the collider need not touch the transform, so the bounds are compared as well as
    // the change flag.
    const Bounds bounds = GetWorldBounds();
    const bool reshaped =
        !Approximately(bounds.center, lastBounds.center) || !Approximately(bounds.extents, lastBounds.extents);
    if (reshaped) lastBounds = bounds;
    // The exchange stands first so that the flag is cleared even when `reshaped` is true. In the
    // other order it would be skipped, and would cause a second notice in the next frame.
    if (std::exchange(transform().hasChanged, false) || reshaped) NotifyParent();
}

void GPUTerrainDensityVolume::OnEdited() {
    if (const Handle<BoxCollider> collider = VolumeCollider()) collider->SetTrigger(true);
    if (!Time::IsPlaying()) NotifyParent();
}

void GPUTerrainDensityVolume::OnDrawAids(bool selected) {
    constexpr Color kBoxColor{0, 0.5f, 1};
    const Handle<BoxCollider> collider = VolumeCollider();
    if (!collider) return;
    // The box is in the object's own space and the matrix places it, so a turned volume is drawn
    // turned, not as its axis-aligned world bounds.
    const Bounds box = Bounds::CenterSize(collider->Center(), collider->Size());
    DebugDraw::Box(box, kBoxColor.WithAlpha(0.1f), transform().LocalToWorld());
    if (selected) DebugDraw::Box(box, kBoxColor.WithAlpha(0.25f), transform().LocalToWorld());
}

}  // namespace vantrel::Dorvan
