#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class MeshRenderer;

/// Hands the world poses of a chain of transforms to one renderer, whose shader bends its mesh along them.
class TailShaderController : public Component {
public:
    static constexpr size_t kMaxChainLength = 8;

    float resolution = 1;                      ///< passed on as "_Resolution"
    Handle<MeshRenderer> targetRenderer;       ///< by default the one on this object
    std::vector<Handle<Transform>> tailChain;  ///< from its root; a missing link keeps its last pose

    void UpdateShaderProperties();

private:
    void OnEnable() override;
    void OnLateFrame() override { UpdateShaderProperties(); }

    std::array<Vec4, kMaxChainLength> positionBuffer;
    std::array<Vec4, kMaxChainLength> rotationBuffer;  ///< (x, y, z, w)
};

}  // namespace vantrel
