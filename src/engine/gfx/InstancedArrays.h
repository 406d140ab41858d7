#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/ComputeBuffer.h"
#include "engine/gfx/Gl.h"

namespace vantrel {

/// Vertex arrays that add the inputs of instances to a set of per-vertex inputs: one for the stream of matrices, and
/// one for each buffer of records. Each is set up once and then only bound. A driver compiles its vertex fetch for each
/// layout of a vertex array, and one that keeps being changed may be laid out anew, so that every program drawn with
/// it compiles again.
class InstancedArrays {
public:
    /// Binds the array whose instances read `records`, or the matrices in `matrices` when `records` is null. A new
    /// array has its per-vertex inputs set up by `describeVertices`, with the array bound.
    void Bind(const ComputeBuffer* records, const GlName& matrices, const std::function<void()>& describeVertices);

    /// Whole words, in the inputs that shaders declare.
    static bool Fits(const ComputeBuffer& records);

private:
    struct Entry {
        ObjectId records;  ///< none for the matrices
        GlName vertexArray;
    };

    std::vector<Entry> entries;
};

}  // namespace vantrel
