#pragma once

#include <vector>

#include "dorvan/paths/MinMax3D.h"

namespace vantrel::Dorvan {

class BezierPath;

/// The two ways of turning a Bezier path into a polyline. `accuracy` is the number of trial samples per unit of length.
namespace Utility::VertexPathUtility {

/// A sampled path in the Bezier path's local space. The first three lists are parallel and never empty.
struct PathSplitData {
    std::vector<Vec3> vertices;
    std::vector<Vec3> tangents;           ///< unit length, or zero where the curve stands still
    std::vector<float> cumulativeLength;  ///< along the polyline from vertex 0
    std::vector<int> anchorVertexMap;     ///< the vertex that stands for each anchor; one entry more than segments
    MinMax3D minMax;
};

/// Puts a vertex wherever the polyline would otherwise stray by more than `maxAngleError` degrees.
PathSplitData SplitBezierPathByAngleError(const BezierPath& bezierPath, float maxAngleError, float minVertexDst,
                                          float accuracy);

/// Puts vertices about `spacing` apart along the curve.
PathSplitData SplitBezierPathEvenly(const BezierPath& bezierPath, float spacing, float accuracy);

}  // namespace Utility::VertexPathUtility
}  // namespace vantrel::Dorvan
