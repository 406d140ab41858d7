#include "engine/gfx/InstancedArrays.h"

namespace vantrel {
namespace {

void PointAtMatrices(const GlName& matrices) {
    glBindBuffer(GL_ARRAY_BUFFER, matrices.Get());
    for (GLuint column = 0; column < 4; ++column) {
        Gl::PointAttribute(Gl::kInstanceMatrix + column, 4, sizeof(Mat4), column * sizeof(Vec4));
        glVertexAttribDivisor(Gl::kInstanceMatrix + column, 1);
    }
}

/// A kernel's writes are visible to the draws: every dispatch ends with a barrier for all uses.
void PointAtRecords(const ComputeBuffer& records) {
    const auto stride = static_cast<size_t>(records.Stride());
    glBindBuffer(GL_ARRAY_BUFFER, records.GlBuffer());
    GLuint input = Gl::kInstanceRecord;
    for (size_t word = 0; word < stride / 4; word += 4, ++input) {
        Gl::PointWords(input, static_cast<int>(std::min<size_t>(4, stride / 4 - word)), stride, 4 * word);
        glVertexAttribDivisor(input, 1);
    }
}

}  // namespace

void InstancedArrays::Bind(const ComputeBuffer* records, const GlName& matrices,
                           const std::function<void()>& describeVertices) {
    const ObjectId source = records ? records->Id() : ObjectId();
    // An array keeps the buffer that it reads alive: those of buffers that are gone go with them.
    std::erase_if(entries,
                  [](const Entry& entry) { return entry.records != ObjectId() && !ObjectTable::Find(entry.records); });
    const auto found = std::ranges::find(entries, source, &Entry::records);
    if (found != entries.end()) return glBindVertexArray(found->vertexArray.Get());

    Entry& entry = entries.emplace_back(Entry{source, GlName::Generate(GlName::Kind::VertexArray)});
    glBindVertexArray(entry.vertexArray.Get());
    describeVertices();
    if (records) {
        PointAtRecords(*records);
    } else {
        PointAtMatrices(matrices);
    }
}

bool InstancedArrays::Fits(const ComputeBuffer& records) {
    const int stride = records.Stride();
    return stride % 4 == 0 && std::cmp_less_equal(stride / 4, 4 * Gl::kInstanceRecordInputs);
}

}  // namespace vantrel
