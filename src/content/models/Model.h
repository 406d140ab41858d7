#pragma once

#include <functional>
#include <string>

#include "content/models/ModelBuilder.h"

namespace vantrel {

class Material;

/// The recipe of a piece of scenery, which costs nothing until a scene asks for its mesh. A model stands on its origin
/// and reaches a little below it, so that it does not float on a slope. If it has a front, that faces -z.
struct Model {
    std::string name;  ///< models of one name share one mesh
    std::function<void(const ModelBuilder&)> draw;
    std::string kind;  ///< the name without its colours and numbers

    /// The model that `draw(pen, traits...)` draws, named after its kind and those colours and numbers.
    template <class Draw, class... Traits>
    static Model Of(std::string kind, Draw draw, Traits... traits) {
        std::string name = kind;
        ((name += "." + Label(traits)), ...);
        return {std::move(name), [=](const ModelBuilder& pen) { draw(pen, traits...); }, std::move(kind)};
    }

    /// What the objects that show it are called, in the scene and in an exported bundle.
    const std::string& ObjectName() const { return kind.empty() ? name : kind; }

    Handle<Mesh> SharedMesh() const;
    /// The matt material that shows a model in its own colours.
    static Handle<Material> SharedMaterial();

private:
    static std::string Label(const Color& color);
    static std::string Label(double number);
};

}  // namespace vantrel
