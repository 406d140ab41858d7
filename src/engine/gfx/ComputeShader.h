#pragma once

#include "engine/core/Owned.h"
#include "engine/gfx/PropertyBlock.h"
#include "engine/gfx/Shader.h"

namespace vantrel {

/// The kernels of a .compute file (see docs/shaders.md) and the values that they read. Whatever a dispatch writes is
/// visible to everything that follows it.
class ComputeShader : public Object, public PropertyBlock {
public:
    explicit ComputeShader(const ShaderSource& parsed);

    /// The shared compute shader of that name, or none.
    static Handle<ComputeShader> Find(std::string_view name);
    /// A new one from text in the file format; `path` names it in errors. Throws ShaderSyntaxError.
    static Handle<ComputeShader> FromText(const std::string& path, std::string_view text);

    bool HasKernel(std::string_view name) const { return kernels->FindPass(name) >= 0; }
    /// Throws std::invalid_argument when there is no such kernel.
    int FindKernel(std::string_view name) const;

    using PropertyBlock::SetBuffer;
    using PropertyBlock::SetTexture;
    /// For one kernel only. A texture serves a sampler or an image alike.
    void SetTexture(int kernel, PropertyId id, const Handle<Texture>& texture);
    void SetBuffer(int kernel, PropertyId id, const Handle<ComputeBuffer>& buffer);

    /// Runs thread groups. A buffer or an image that is not set is logged, and nothing runs.
    void Dispatch(int kernel, int groupsX, int groupsY = 1, int groupsZ = 1);
    /// Takes the three group counts from a buffer.
    void DispatchIndirect(int kernel, const ComputeBuffer& arguments, int byteOffset = 0);

private:
    bool Bind(int kernel);

    Owned<Shader> kernels;
    std::vector<PropertyBlock> kernelValues;
};

}  // namespace vantrel
