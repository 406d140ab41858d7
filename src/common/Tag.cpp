#include "common/Tag.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vantrel {

Handle<SceneObject> TagHolder::GetReferencedObject() const {
    return referencedObjectsList.empty() ? nullptr : referencedObjectsList.front();
}

bool Extensions::HasTag(const SceneObject& object, const Handle<Tag>& tag) {
    return tag && std::ranges::any_of(object.GetComponents<TagHolder>(), [&](const Handle<TagHolder>& holder) {
               return holder->tag && holder->tag->Name() == tag->Name();
           });
}

std::vector<RaycastHit> Extensions::WithTag(std::span<const RaycastHit> hits, const Handle<Tag>& tag) {
    std::vector<RaycastHit> tagged;
    std::ranges::copy_if(hits, std::back_inserter(tagged),
                         [&](const RaycastHit& hit) { return hit.collider && HasTag(hit.collider->object(), tag); });
    return tagged;
}

}  // namespace vantrel
