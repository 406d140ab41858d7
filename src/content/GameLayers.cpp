#include "content/GameLayers.h"

#include "common/Tag.h"
#include "engine/core/Resources.h"

namespace vantrel {
namespace {

Handle<Tag> SharedTag(const std::string& name) {
    return Resources::Shared<Tag>("Tags/" + name,
                                  [&] { return SceneObject::CreateTemplate(name)->AddComponent<Tag>(); });
}

}  // namespace

Handle<Tag> CarColliderTag() {
    return SharedTag("CarCollider");
}
Handle<Tag> SlideColliderTag() {
    return SharedTag("SlideCollider");
}

}  // namespace vantrel
