/// Walking the scene graph, and destroying objects so that the rest of the frame can tell.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace vantrel {

class BoxCollider;
class Collider;

using SceneObjects = std::vector<Handle<SceneObject>>;

namespace Extensions {

constexpr std::string_view BEING_DESTROYED_STRING = "(BeingDestroyed)";

/// The direct children. Without `includeInactive`, those that are switched off themselves are left out.
SceneObjects GetChildren(SceneObject& object, bool includeInactive = true, bool includeMe = false);

/// All direct children first, then the descendants of each in turn, listed in the same way.
SceneObjects GetAllChildren(SceneObject& object, bool includeInactive = true, bool includeMe = false);

/// Entries that are missing are skipped.
void SetAllActive(const SceneObjects& objects, bool active);

/// Nearest first.
SceneObjects GetAllDirectParents(SceneObject& object, bool includeMe = false);

/// The object's own colliders: boxes, spheres, capsules, then meshes (which is what terrain collides with).
std::vector<Handle<Collider>> GetAllColliderComponents(const SceneObject& object);

/// Throws, changing nothing, for a name that is no layer's.
void ChangeLayerOnMeAndAllMyChildren(SceneObject& object, std::string_view layerName);

/// Whether `object` lies below `ancestor`, at any depth.
bool IsSonOf(const SceneObject& object, const SceneObject& ancestor, bool includeMe = false);

/// The mark is part of the name.
void DestroyAndMarkAsBeingDestroyed(SceneObject& object);
bool IsBeingDestroyed(const SceneObject& object);
bool IsNullOrBeingDestroyed(const Handle<SceneObject>& object);

/// Appends " (ID:n)", unless the name holds those digits already.
void AddIdToName(SceneObject& object);

/// At the end of the frame; outside play mode, at once.
void Destroy(const Component& caller, const Handle<SceneObject>& object);

/// Gives the collider the centre and the size of a world box, turned into its own axes. Scale is left out of the size.
void SetBounds(BoxCollider& collider, const Bounds& worldBox);

}  // namespace Extensions

namespace Utils {

bool IsInEditorAndNotPlaying();

}  // namespace Utils
}  // namespace vantrel
