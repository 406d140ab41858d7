/// The fixed-function state of a shader pass.
#pragma once

#include <array>

namespace vantrel {

enum class CullMode { Back, Front, Off };
enum class DepthTest { LessEqual, Less, Equal, GreaterEqual, Greater, Always };
enum class BlendMode { Off, Alpha, Premultiplied, Additive, Add, Multiply, Min, Max };

struct RenderState {
    CullMode cull = CullMode::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    bool depthWrite = true;
    BlendMode blend = BlendMode::Off;
    std::array<bool, 4> colorMask = {true, true, true, true};
    float offsetFactor = 0;  ///< depth offset per unit of depth slope
    float offsetUnits = 0;   ///< depth offset in the smallest steps that the depth buffer resolves

    bool operator==(const RenderState&) const = default;
};

/// Cameras draw materials in the order of these numbers.
namespace RenderQueue {
constexpr int kOpaque = 2000;
constexpr int kLastOpaque = 2500;  ///< later queues are drawn after the sky, back to front
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

}  // namespace vantrel
