#pragma once

#include <utility>

namespace vantrel {

/// Owns an OpenGL object without needing the OpenGL headers.
class GlName {
public:
    enum class Kind { Buffer, Texture, Framebuffer, VertexArray, Shader, Program };

    GlName() = default;
    GlName(Kind objectKind, unsigned adopted) : kind(objectKind), name(adopted) {}
    GlName(GlName&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    GlName& operator=(GlName other) noexcept {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        return *this;
    }
    ~GlName();

    /// A new buffer, texture, framebuffer or vertex array.
    static GlName Generate(Kind kind);

    unsigned Get() const { return name; }
    explicit operator bool() const { return name != 0; }

private:
    Kind kind = Kind::Buffer;
    unsigned name = 0;
};

}  // namespace vantrel
