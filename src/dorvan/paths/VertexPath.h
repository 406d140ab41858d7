#pragma once

#include <vector>

#include "dorvan/paths/PathSpace.h"
#include "dorvan/paths/VertexPathUtility.h"
#include "engine/core/Object.h"

namespace vantrel {
class Transform;
}

namespace vantrel::Dorvan {

/// How a time outside 0..1 is brought back onto a path.
enum class EndOfPathInstruction : std::int32_t {
    Loop,     ///< start again; time 1 is the start
    Reverse,  ///< go back and forth
    Stop,     ///< stay at the nearer end
};

/// A Bezier path sampled into a polyline, with a tangent and a normal at every vertex.
///
/// The data is in the local space of `transform`, and queries answer in world space as of the moment of the call, so
/// moving the object moves the path without sampling it again. A time runs from 0 to 1 in proportion to length.
class VertexPath {
public:
    /// A place on the polyline, between two of its vertices.
    struct TimeOnPathData {
        int previousIndex = 0;
        int nextIndex = 0;
        float percentBetweenIndices = 0;

        /// Reads a per-vertex list at this place.
        template <class T>
        T Interpolate(const std::vector<T>& values) const {
            return Lerp(values[previousIndex], values[nextIndex], percentBetweenIndices);
        }
    };

    static constexpr float accuracy = 10;             ///< trial samples per unit of length
    static constexpr float minVertexSpacing = 0.01f;  ///< lower limit of even spacing

    PathSpace space = PathSpace::xyz;
    bool isClosedLoop = false;
    std::vector<Vec3> localPoints;
    std::vector<Vec3> localTangents;
    std::vector<Vec3> localNormals;
    std::vector<float> times;  ///< per vertex; all 0 on a path without length
    float length = 0;          ///< local units
    std::vector<float> cumulativeLengthAtEachVertex;
    Bounds bounds;  ///< local space
    Vec3 up{0};     ///< the axis that the normals start out square to
    Handle<Transform> transform;

    VertexPath(const BezierPath& bezierPath, Utility::VertexPathUtility::PathSplitData pathSplitData,
               Handle<Transform> transform);
    /// Samples by angle error, in degrees.
    VertexPath(const BezierPath& bezierPath, Handle<Transform> transform, float maxAngleError, float minVertexDst);
    /// Samples at even spacing.
    VertexPath(const BezierPath& bezierPath, Handle<Transform> transform, float vertexSpacing);
    /// Takes parallel per-vertex lists as they are.
    VertexPath(Handle<Transform> transform, PathSpace space, bool isClosedLoop, float length,
               std::vector<Vec3> localPoints, std::vector<Vec3> localNormals, std::vector<Vec3> localTangents,
               std::vector<float> cumulativeLengthAtEachVertex, std::vector<float> times);

    void UpdateTransform(Handle<Transform> newTransform) { transform = newTransform; }

    int NumPoints() const { return static_cast<int>(localPoints.size()); }
    Vec3 GetPoint(int index) const;
    Vec3 GetTangent(int index) const;
    Vec3 GetNormal(int index) const;

    Vec3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    /// Interpolated between unit tangents and not renormalised, as is the normal.
    Vec3 GetDirection(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 GetNormal(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    /// Looks along the path, with the normal as up.
    Quat GetRotation(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    /// 0 on a path without length.
    float TimeAtDistance(float distance) const { return length > 0 ? distance / length : 0; }
    Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 GetNormalAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    TimeOnPathData CalculatePercentOnPathData(float t, EndOfPathInstruction end) const;

    /// The closest queries scan every segment; of equally near ones the first wins.
    Vec3 GetClosestPointOnPath(Vec3 worldPoint) const;
    float GetClosestTimeOnPath(Vec3 worldPoint) const;
    float GetClosestDistanceAlongPath(Vec3 worldPoint) const;
    /// Considers only places between the two distances. The window wraps round the ends, whatever `repeat` says.
    float GetClosestDistanceAlongPath(Vec3 worldPoint, float minDistance, float maxDistance, bool repeat = false) const;
    TimeOnPathData CalculateClosestPointOnPathData(Vec3 localPoint) const;
    /// Vertex 0 when the window holds nothing. `loopIndex` is always set to 0.
    TimeOnPathData CalculateClosestPointOnPathData(Vec3 localPoint, float minT, float maxT, int& loopIndex) const;

    /// The path's shadow on the ground. Vertex k of the copy is vertex k of this path.
    VertexPath GetXZPath(Handle<Transform> flatTransform) const;

    /// `x` wrapped into 0..period.
    static float Repeat(float x, float period);
    /// The shortest signed way from `b` to `a` on a circle of this period.
    static float RepeatDelta(float a, float b, float period);

private:
    void CalculateFlatNormals(bool flip);
    void CalculateRotationMinimisingNormals();
    void CloseNormalSeam();
    void ApplyAnchorAngles(const BezierPath& bezierPath, const std::vector<int>& anchorVertexMap);
    Vec3 ToLocal(Vec3 worldPoint) const;
};

}  // namespace vantrel::Dorvan
