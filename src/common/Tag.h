/// The game's tags. A tag is an object with a `Tag`, known by its name; an object bears it through a `TagHolder`.
#pragma once

#include <span>
#include <vector>

#include "common/ComponentExtensions.h"

namespace vantrel {

struct RaycastHit;

/// Two tags whose objects have the same name are the same tag.
class Tag : public Component {};

/// An object may have several.
class TagHolder : public Component {
public:
    Handle<Tag> tag;
    SceneObjects referencedObjectsList;

    /// The first of the list, if any.
    Handle<SceneObject> GetReferencedObject() const;

    /// The T of the first listed object that has one.
    template <class T>
    Handle<T> GetReferencedComponent() const {
        return Extensions::GetFirstComponentAmong<T>(referencedObjectsList);
    }
};

/// The tags of a level.
class TagsManager : public Component {
public:
    Handle<Tag> carColliderTag;
    Handle<Tag> slideColliderTag;
};

namespace Extensions {

/// Looks at the object alone, not at its relatives.
bool HasTag(const SceneObject& object, const Handle<Tag>& tag);

/// The hits whose collider's object has the tag, in their order.
std::vector<RaycastHit> WithTag(std::span<const RaycastHit> hits, const Handle<Tag>& tag);

/// If the object has the tag, `referenced` becomes the T that its first holder refers to, whichever tag that one holds.
template <class T>
bool HasTagWithReferencedComponent(const SceneObject& object, const Handle<Tag>& tag, Handle<T>& referenced) {
    referenced = HasTag(object, tag) ? object.GetComponent<TagHolder>()->GetReferencedComponent<T>() : nullptr;
    return static_cast<bool>(referenced);
}

}  // namespace Extensions
}  // namespace vantrel
