/// Named values for shaders.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gfx/ComputeBuffer.h"
#include "engine/gfx/Texture.h"

namespace vantrel {

/// The name of a shader value, as a number. Making one from text costs a look-up, so hot paths keep theirs in
/// constants.
class PropertyId {
public:
    /// Names nothing.
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    explicit operator bool() const { return index != 0; }
    auto operator<=>(const PropertyId&) const = default;  // NOLINT(modernize-use-nullptr): it misreads the 0 in <=>

private:
    uint32_t index = 0;
};

/// A set of shader values. A uniform looks in the draw's block, then in the material, then in `ShaderGlobals`.
/// Getters answer zero, or none, for a name that is not set or holds another kind; colours and vectors are one kind.
class PropertyBlock {
public:
    using Value = std::variant<float, int, Vec4, Mat4, std::vector<float>, Handle<Texture>, Handle<ComputeBuffer>>;

    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetInt(PropertyId id, int value) { Set(id, value); }
    void SetVector(PropertyId id, const Vec4& value) { Set(id, value); }
    void SetVector(PropertyId id, const Vec3& value) { Set(id, Vec4(value, 0)); }
    void SetColor(PropertyId id, const Color& value) { Set(id, value.Rgba()); }
    void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
    void SetFloatArray(PropertyId id, std::span<const float> values);
    void SetVectorArray(PropertyId id, std::span<const Vec4> values);
    void SetTexture(PropertyId id, const Handle<Texture>& texture) { Set(id, texture); }
    void SetBuffer(PropertyId id, const Handle<ComputeBuffer>& buffer) { Set(id, buffer); }

    float GetFloat(PropertyId id) const;
    int GetInt(PropertyId id) const { return Get<int>(id, 0); }
    Vec4 GetVector(PropertyId id) const { return Get(id, Vec4(0)); }
    Color GetColor(PropertyId id) const { return Color(GetVector(id)); }
    std::vector<float> GetFloatArray(PropertyId id) const { return Get<std::vector<float>>(id, {}); }
    std::vector<Vec4> GetVectorArray(PropertyId id) const;
    Handle<Texture> GetTexture(PropertyId id) const { return Get<Handle<Texture>>(id, {}); }

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    void Set(PropertyId id, Value value);
    /// Null when the name is not set. Any setter invalidates the result.
    const Value* Find(PropertyId id) const;

private:
    template <class T>
    T Get(PropertyId id, const T& fallback) const {
        const T* value = std::get_if<T>(Find(id));
        return value ? *value : fallback;
    }

    struct Entry {
        PropertyId id;
        Value value;
    };
    std::vector<Entry> entries;  ///< sorted by id
};

/// The values that every shader and kernel can read. They are cleared when the engine stops.
PropertyBlock& ShaderGlobals();

}  // namespace vantrel
