/*
 * Builds a model's mesh by running its recipe on a fresh builder, and stores mesh and material
 * under shared keys so that scenes share them.
 */
#include "content/models/Model.h"

#include "engine/core/Resources.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel {

Handle<Mesh> Model::SharedMesh() const {
    return Resources::Shared<Mesh>("Model/" + name, [this] {
        const ModelBuilder model;
        draw(model);
        return model.ToMesh(name);
    });
}

Handle<Material> Model::SharedMaterial() {
    return Resources::Shared<Material>("Scenery", [] {
        auto material = Create<Material>("Standard/Lit", "Scenery");
        material->SetFloat("_Glow", 0.13f);  // keeps shaded sides colourful
        return material;
    });
}

// Colours that print alike would share one mesh, since this text becomes part of the name.
std::string Model::Label(const Color& color) {
    return fmt::format("{}/{}/{}", color.r, color.g, color.b);
}

std::string Model::Label(double number) {
    return fmt::format("{}", number);
}

}  // namespace vantrel
