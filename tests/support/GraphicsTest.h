#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace vantrel {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// An engine with a small square screen, and the makings of simple scenes. What a test creates is destroyed with it.
class GraphicsTest : public EngineTest {
protected:
    static constexpr int kSide = 64;  ///< of the screen, px

    GraphicsTest() { options.screenSize = {kSide, kSide}; }
    void TearDown() override;

    /// A square of side 1 about the origin that faces -z, as a grid of `cells` by `cells`.
    static MeshData Quad(int cells = 1);
    static Handle<Material> Unlit(const Color& color, std::string_view shader = "Standard/Unlit");

    /// At z = -10, looking along +z at the square from -4 to 4, on black and without anti-aliasing.
    static Handle<Camera> AddCamera();
    static Handle<MeshRenderer> AddQuad(const Handle<Material>& material, const Vec3& position = kZero, float side = 2);

    /// The colour that the main camera shows at a point of the world.
    static Color ColorAt(const Vec3& point);

private:
    ObjectOwner created;
    OwnershipScope scope{created};
};

}  // namespace vantrel
