#pragma once

#include "dorvan/terrain/ShaderVariables.h"
#include "engine/scene/Component.h"

namespace vantrel {
class ComputeShader;
}

namespace vantrel::Dorvan {

/// Publishes a scene's palette to every shader, each value as "_Global" followed by its name. That happens on enabling
/// and on starting, and every frame outside play mode; the values stay when the component goes.
class GlobalShaderVariables : public Component {
public:
    struct ColorArrayDefinition {
        std::string propertyName;
        std::vector<Color> colors;
        bool alphaIsSignedMag = false;  ///< publishes alpha as 2 x alpha - 1
        std::vector<Vec4> vectorCache;  ///< the colours as they were last published
    };

    std::vector<ColorPairDefinition> globalColors;
    std::vector<TextureDefinition> globalTextures;
    std::vector<FloatDefinition> globalFloats;
    std::vector<ColorArrayDefinition> globalColorArrays;
    std::vector<FloatArrayDefinition> globalFloatArrays;
    /// An older form: each becomes a colour array of its pairs' averages on enabling or editing.
    std::vector<ColorPairArrayDefinition> globalColorPairArrays;

    /// Whether a colour array of this name always has `alphaIsSignedMag`.
    static bool IsKnownSignedMagArray(std::string_view name);

    void UpdateAll();
    /// Gives a compute shader everything but the textures. Each value of a float array starts a slot of four floats.
    void PushToCompute(const Handle<ComputeShader>& shader);
    /// For authoring tools, which re-bake the terrain themselves: there is nothing to queue.
    static void QueueEditorTerrainVisualRebake() {}

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnStart() override { UpdateAll(); }
    void OnFrame() override;
    void OnEdited() override { OnEnable(); }

    void MigrateColorPairArrays();
};

}  // namespace vantrel::Dorvan
