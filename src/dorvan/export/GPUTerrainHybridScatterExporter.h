/*
 * Declares the records that describe a scatter export, and a component with its settings. The
 * records nest: the metadata holds the shared material, the settings, the global density rule and
 * the prototypes, and each prototype holds its colliders. Numbers start at 0 unless another
 * default is given, so a record filled only in part still has defined values.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel::Dorvan {

// Declared only, which spares the users of this header the scatterer's own.
class GPUTerrainHybridScatterer;

/// The settings and the records of an export of a scatterer's prototypes and rules. Plain data: nothing acts on them.
class GPUTerrainHybridScatterExporter : public Component {
public:
    struct ColorData {
        float r = 0, g = 0, b = 0;
    };
    struct Vector2Data {
        float x = 0, y = 0;
    };
    struct Vector3Data {
        float x = 0, y = 0, z = 0;
    };
    struct Vector4Data {
        float x = 0, y = 0, z = 0, w = 0;
    };
    // All zeros is not the identity rotation, which has w = 1, so a collider's rotation has to be
    // filled in.
    struct QuaternionData {
        float x = 0, y = 0, z = 0, w = 0;
    };

    struct SharedMaterialData {
        ColorData color;
        float smoothness = 0;
        float envMapIntensity = 0;
    };

    struct SettingsData {
        float densityThreshold = 0;
        float maxSteepness = 0;
        float placementSpacing = 0;
        float drawDistance = 0;
        float fadeRange = 0;
        float cullingPadding = 0;
    };

    struct DensityRuleData {
        float baseInfluence = 0;
        Vector4Data channelWeights;
    };

    struct CapsuleColliderData {
        Vector3Data center;
        QuaternionData rotation;
        float radius = 0;
        float halfHeight = 0;
        bool isTrigger = false;
    };

    struct PrototypeData {
        std::string name;
        std::string mesh;
        float probability = 0;
        Vector2Data scaleRange;
        float cullingRadius = 0;
        std::vector<CapsuleColliderData> capsuleColliders;
    };

    // Flat arrays without counts of their own. Nothing here keeps their lengths in step, so
    // whoever fills them must.
    struct MeshData {
        std::vector<float> positions, normals, uvs, colors;
        std::vector<int> indices;
    };

    struct MetadataData {
        int version = 1;
        std::string name = "hybrid-scatter";
        std::string terrainDataSource = "terrain";
        SharedMaterialData sharedMaterial;
        SettingsData settings;
        DensityRuleData globalDensity;
        std::vector<PrototypeData> prototypes;
    };

    static constexpr const char* kDefaultRuntimeAssetRoot = "/assets/models/hybrid-scatter";

    Handle<GPUTerrainHybridScatterer> scatterer;
    std::string exportFolder;
    std::string runtimeAssetRoot = kDefaultRuntimeAssetRoot;
    // A new `DensityRuleData` starts with a base and weights of 0, so these defaults do not reach
    // it until they are copied.
    float globalBaseInfluence = 0.02f;
    float globalInfluenceRed = 0;
    float globalInfluenceGreen = 1;
    float globalInfluenceBlue = -1;
    float globalInfluenceAlpha = -10;
};

}  // namespace vantrel::Dorvan
