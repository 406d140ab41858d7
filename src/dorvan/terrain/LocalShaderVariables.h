#pragma once

#include "dorvan/terrain/ShaderVariables.h"
#include "engine/scene/Component.h"

namespace vantrel {
class Renderer;
}

namespace vantrel::Dorvan {

/// Gives a few renderers values of their own, each as "_" followed by its name, in place of whatever property block
/// they had. That happens on enabling and on starting, and every frame outside play mode.
class LocalShaderVariables : public Component {
public:
    struct ColorArrayDefinition {
        std::string propertyName;
        std::vector<Color> colors;
    };

    std::vector<Handle<Renderer>> targets;
    std::vector<ColorPairDefinition> localColors;
    std::vector<TextureDefinition> localTextures;  ///< an entry without a texture leaves the material's in force
    std::vector<FloatDefinition> localFloats;
    std::vector<ColorArrayDefinition> localColorArrays;
    std::vector<ColorPairArrayDefinition> localColorPairArrays;
    std::vector<FloatArrayDefinition> localFloatArrays;

    void UpdateAll() const;

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override { UpdateAll(); }
    void OnStart() override { UpdateAll(); }
    void OnFrame() override;
    void OnEdited() override { UpdateAll(); }
};

}  // namespace vantrel::Dorvan
