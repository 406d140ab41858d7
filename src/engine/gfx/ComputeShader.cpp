/*
 * Runs the kernels of a compute shader as the passes of one inner shader, so a kernel's index is
 * its pass index and also its place in the list of per-kernel values. A dispatch goes through
 * Bind, which hands the program two blocks of values: the kernel's own and the one that this
 * object itself is. When that succeeds, the groups are launched and a barrier follows.
 */
#include "engine/gfx/ComputeShader.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/GlProgram.h"

namespace vantrel {

ComputeShader::ComputeShader(const ShaderSource& parsed)
    : kernels(CreateOwned<Shader>(parsed)), kernelValues(parsed.passes.size()) {
    SetName(parsed.name);
}

Handle<ComputeShader> ComputeShader::Find(std::string_view name) {
    return Resources::Shared<ComputeShader>(fmt::format("ComputeShader/{}", name), [&] {
        // A name that belongs to a shader without kernels gives none, just like an unknown name.
        const ShaderSource* found = ShaderSource::FindEmbedded(name);
        return found && found->isCompute ? Create<ComputeShader>(*found) : nullptr;
    });
}

Handle<ComputeShader> ComputeShader::FromText(const std::string& path, std::string_view text) {
    return Create<ComputeShader>(ShaderSource(path, text));
}

int ComputeShader::FindKernel(std::string_view name) const {
    if (!HasKernel(name)) throw std::invalid_argument(fmt::format("\"{}\" has no kernel \"{}\".", Name(), name));
    return kernels->FindPass(name);
}

void ComputeShader::SetTexture(int kernel, PropertyId id, const Handle<Texture>& texture) {
    // A negative index becomes a huge one in the cast, so at() throws std::out_of_range for it as
    // it does for one past the last kernel.
    kernelValues.at(static_cast<size_t>(kernel)).SetTexture(id, texture);
}

void ComputeShader::SetBuffer(int kernel, PropertyId id, const Handle<ComputeBuffer>& buffer) {
    kernelValues.at(static_cast<size_t>(kernel)).SetBuffer(id, buffer);
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    const SubmitTimer timer;
    // Counts are checked before the cast to unsigned, which would turn -1 into 4294967295 groups.
    if (std::min({groupsX, groupsY, groupsZ}) < 1 || !Bind(kernel)) return;
    glDispatchCompute(static_cast<GLuint>(groupsX), static_cast<GLuint>(groupsY), static_cast<GLuint>(groupsZ));
    // GL does not order a shader's buffer and image writes with later commands by itself. Without
    // the barrier, a following draw or dispatch could read the old contents.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

void ComputeShader::DispatchIndirect(int kernel, const ComputeBuffer& arguments, int byteOffset) {
    const SubmitTimer timer;
    if (!Bind(kernel)) return;
    glBindBuffer(GL_DISPATCH_INDIRECT_BUFFER, arguments.GlBuffer());
    glDispatchComputeIndirect(byteOffset);
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

bool ComputeShader::Bind(int kernel) {
    const PropertyBlock& ownValues = kernelValues.at(static_cast<size_t>(kernel));
    GlProgram* program = kernels->Program({.pass = kernel});
    if (!program || !program->Bind({&ownValues, this}, nullptr)) return false;
    // Counted after the program has bound, so a refused dispatch stays out of the statistics.
    ++DrawContext::Current().stats.dispatches;
    return true;
}

}  // namespace vantrel
