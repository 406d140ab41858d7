#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/Outline.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace vantrel {

class Mesh;
struct MeshData;

/// Which ends of a solid are closed. One that meets another solid's open end, face to face, can be left open.
struct CappedEnds {
    bool first = true;
    bool last = true;
};

/// The kit from which every flat-shaded, vertex-coloured model is made.
///
/// A builder is a pen: a place, a paint and some effects over a shared heap of triangles. Changing the pen returns a
/// new one that draws into the same model, so pens nest like a transform stack and nothing has to be undone:
///
///     ModelBuilder cart;
///     cart.Painted(red).At({0, 0.6f, 0}).Box({1.4f, 0.5f, 2.4f}, 0.08f);
///     const ModelBuilder wheels = cart.MirroredX().Painted(black);
///     for (float z : {-0.8f, 0.8f}) wheels.At({0.7f, 0.3f, z}).Turned({0, 0, -90}).Cylinder(0.3f, 0.2f, 10);
///     return cart.ToMesh("Cart");
///
/// Solids always come out facing outwards, in whichever order their points are given and under any mirroring.
class ModelBuilder {
public:
    /// Gives a face its colour from its centre and its normal, in model space.
    using Painter = std::function<Color(Vec3 centre, Vec3 normal)>;
    /// One closed cross-section of a `Loft`.
    using Ring = std::vector<Vec3>;

    // Pens. Each acts in the space of the pen it is made from.

    [[nodiscard]] ModelBuilder At(Vec3 position) const;
    /// Euler angles, degrees.
    [[nodiscard]] ModelBuilder Turned(Vec3 angles) const;
    [[nodiscard]] ModelBuilder Scaled(Vec3 scale) const;
    [[nodiscard]] ModelBuilder Scaled(float scale) const { return Scaled(Vec3(scale)); }
    [[nodiscard]] ModelBuilder Transformed(const Mat4& matrix) const;
    /// Draws everything twice: as given, and mirrored in this pen's plane x = 0.
    [[nodiscard]] ModelBuilder MirroredX() const;
    /// Draws everything `count` times, evenly spread about this pen's y axis.
    [[nodiscard]] ModelBuilder Radial(int count) const;
    [[nodiscard]] ModelBuilder Painted(Color color) const;
    [[nodiscard]] ModelBuilder Painted(Painter paintFace) const;
    /// Varies the brightness from face to face by up to this fraction.
    [[nodiscard]] ModelBuilder Mottled(float amount) const;
    /// Moves corners by up to `amount` on each axis of model space. Corners in one place move alike: no cracks open.
    [[nodiscard]] ModelBuilder Jittered(float amount, int seed = 0) const;
    /// Splits faces until no edge is longer than this, for surfaces that are dented, bent or jittered.
    [[nodiscard]] ModelBuilder Tessellated(float longestEdge) const;
    /// Draws into another submesh, that is, with another of the renderer's materials.
    [[nodiscard]] ModelBuilder InSubmesh(int index) const;

    // Surfaces. They are seen from the side from which their corners run clockwise.

    void Triangle(Vec3 a, Vec3 b, Vec3 c) const;
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) const;
    /// A flat face without holes; it need not be convex.
    void Polygon(const Ring& corners) const;
    /// A flat shape in the xy plane that is seen from -z, as a driver sees a sign ahead.
    void Decal(const Outline& outline) const;
    /// Block capitals, digits and "m", placed like a `Decal` and centred on the origin.
    void Text(std::string_view text, float height) const;

    // Solids centred on the origin.

    /// `bevel` is how far the edges are cut back.
    void Box(Vec3 size, float bevel = 0) const;
    /// A box whose top face is scaled by `topScale` and shifted by `topShift`, both in x and z: cabins, roofs, wedges.
    void TaperedBox(Vec3 size, Vec2 topScale, Vec2 topShift = Vec2(0), float bevel = 0) const;
    /// A sphere of near-equal triangles: 20 of them, times four for each subdivision.
    void Sphere(float radius, int subdivisions = 1) const;
    /// A ring about the y axis.
    void Torus(float radius, float thickness, int sides = 12, int tubeSides = 6) const;
    /// An outline in the xy plane, thickened along z. Turn it by 90 degrees about y to build from a side view. `ends`
    /// are the near (-z) and the far one.
    void Extrude(const Outline& outline, float depth, float bevel = 0, CappedEnds ends = {}) const;

    // Solids that stand on the origin and rise along y.

    void Cylinder(float radius, float height, int sides = 8, float bevel = 0) const;
    void Cone(float radius, float height, int sides = 8, float topRadius = 0) const;
    /// Spins a profile of (radius, height) points about the y axis. The ends are capped unless the profile is a loop.
    void Lathe(const std::vector<Vec2>& profile, int sides = 8) const;

    // Solids between given points.

    /// Skins rings of equally many points. The ends are capped unless the last ring repeats the first; `ends` are the
    /// first ring's and the last one's.
    void Loft(std::vector<Ring> rings, CappedEnds ends = {}) const;
    /// A round bar along a polyline: struts, roll cages, branches. It tapers to `endRadius` if that is not negative.
    void Tube(const std::vector<Vec3>& path, float radius, int sides = 6, float endRadius = -1) const;

    /// Draws the faces of another model with their own colours and submeshes.
    void Add(const ModelBuilder& other) const;

    int TriangleCount() const { return static_cast<int>(faces->size()); }
    MeshData ToMeshData() const;
    /// A new mesh of all that was drawn so far, which the caller owns.
    Handle<Mesh> ToMesh(std::string name) const;

private:
    struct Face {
        Vec3 a, b, c;
        Color color;
        int submesh;
    };

    template <class Value>
    ModelBuilder With(Value ModelBuilder::*setting, Value value) const {
        ModelBuilder pen = *this;
        pen.*setting = std::move(value);
        return pen;
    }

    ModelBuilder Repeated(const std::vector<Mat4>& copies) const;
    void AddSplit(Vec3 a, Vec3 b, Vec3 c) const;
    void AddFace(Vec3 a, Vec3 b, Vec3 c) const;

    std::shared_ptr<std::vector<Face>> faces = std::make_shared<std::vector<Face>>();
    std::vector<Mat4> placements{Mat4(1)};  ///< pen space to model space, once for every copy
    Painter painter;                        ///< white when not set
    float mottle = 0;
    float jitter = 0;
    int jitterSeed = 0;
    float edgeLimit = 0;  ///< 0 for none
    int submesh = 0;
};

}  // namespace vantrel
