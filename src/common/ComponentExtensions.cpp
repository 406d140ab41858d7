/*
 * Answers one template question from the object itself and the other from names alone.
 */
#include "common/ComponentExtensions.h"

#include "common/TextExtensions.h"

namespace vantrel::Utils {
namespace {

std::string TemplateName(const Object& object) {
    const std::string typeSuffix = fmt::format(" ({})", TypeName(typeid(object)));
    // For a scene object, "Tree(Clone) (SceneObject)" loses its mark, then its type, leaving
    // "Tree".
    return Extensions::Remove(Extensions::Remove(object.Name(), "(Clone)"), typeSuffix);
}

}  // namespace

bool ObjectIsTemplate(const SceneObject& object) {
    return object.IsTemplate();
}

bool ObjectsHaveSameTemplateName(const Object& a, const Object& b) {
    return TemplateName(a) == TemplateName(b);
}

}  // namespace vantrel::Utils
