#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class MeshRenderer;

/// Copies chosen values from a material of one renderer to a material of another. While the game plays, the destination
/// is that renderer's own instance, so shared materials stay as they are.
class CopyMaterialProperties : public Component {
public:
    Handle<MeshRenderer> sourceRenderer;
    size_t sourceMaterialIndex = 0;
    Handle<MeshRenderer> destinationRenderer;  ///< none is the renderer on this object
    size_t destinationMaterialIndex = 0;
    bool copyOnStart = true;
    std::vector<std::string> colorsToCopy = {"_RoadColor1", "_RoadColor2"};
    std::vector<std::string> vectorsToCopy = {"_SDFCenterXZ", "_SDFSizeXZ"};
    std::vector<std::string> floatsToCopy = {"_Glossiness", "_Metallic", "_TopSpread"};
    std::vector<std::string> texturesToCopy = {"_SDFTex"};  ///< with their tiling and offset

    /// Names that either material lacks are skipped.
    void CopyProperties();

private:
    void OnStart() override;
};

}  // namespace vantrel
