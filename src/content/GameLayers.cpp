/*
 * Ties the layer numbers to their names and hands out tags that are shared by name.
 */
#include "content/GameLayers.h"

#include "common/Tag.h"
#include "engine/core/Resources.h"

namespace vantrel {
namespace {

Handle<Tag> SharedTag(const std::string& name) {
    // The resource goes by "Tags/CarCollider", while the template object is just "CarCollider";
    // the prefix keeps tags apart from other resources.
    return Resources::Shared<Tag>("Tags/" + name,
                                  [&] { return SceneObject::CreateTemplate(name)->AddComponent<Tag>(); });
}

}  // namespace

void NameGameLayers() {
    Layers::Define(kGroundLayer, "Ground");
    Layers::Define(kWaterLayer, "Water");
    Layers::Define(kSnowLayer, "Snow");
    Layers::Define(kCarLayer, "Car");
    Layers::Define(kBackdropLayer, "Backdrop");
}

Handle<Tag> CarColliderTag() {
    return SharedTag("CarCollider");
}
Handle<Tag> SlideColliderTag() {
    return SharedTag("SlideCollider");
}

}  // namespace vantrel
