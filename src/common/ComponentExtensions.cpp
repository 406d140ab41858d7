#include "common/ComponentExtensions.h"

namespace vantrel::Utils {
namespace {

std::string TemplateName(const Object& object) {
    std::string name = object.Name();
    for (const std::string& mark : {std::string("(Clone)"), fmt::format(" ({})", TypeName(typeid(object)))}) {
        for (size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at))
            name.erase(at, mark.size());
    }
    return name;
}

}  // namespace

bool ObjectIsTemplate(const SceneObject& object) {
    return object.IsTemplate();
}

bool ObjectsHaveSameTemplateName(const Object& a, const Object& b) {
    return TemplateName(a) == TemplateName(b);
}

}  // namespace vantrel::Utils
