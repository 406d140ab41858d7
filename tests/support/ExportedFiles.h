/// Reads exported files with libraries that know nothing of the code that wrote them.
#pragma once

#include <cstring>
#include <memory>

#include <stb_image.h>
#include <tiny_gltf.h>

#include "engine/math/Geometry.h"
#include "engine/platform/Files.h"

namespace vantrel {

/// A GLB file. Everything is in its own, right-handed frame.
class GlbFile {
public:
    explicit GlbFile(std::string_view bytes) {
        std::string error, warning;
        tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning,
                                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                                  static_cast<unsigned>(bytes.size()));
        // The error and warning texts decide; a mere warning is refused too.
        if (!error.empty() || !warning.empty()) throw std::runtime_error("Not a sound GLB file: " + error + warning);
    }

    std::vector<std::string> NodeNames() const {
        std::vector<std::string> names;
        for (const tinygltf::Node& node : model.nodes) names.push_back(node.name);
        return names;
    }

    // Throws for a name or an index that the file lacks; where names repeat, the first mesh is
    // taken. The reference points into `model`.
    const tinygltf::Primitive& Primitive(std::string_view meshName, size_t index = 0) const {
        const auto mesh = std::ranges::find(model.meshes, meshName, &tinygltf::Mesh::name);
        if (mesh == model.meshes.end()) throw std::runtime_error("No mesh " + std::string(meshName));
        return mesh->primitives.at(index);
    }

    // Copies the accessor's whole buffer view out of the first buffer, so the view must hold that
    // accessor alone, tightly packed as T. A view of 36 bytes gives three Vec3 of 12 bytes.
    template <class T>
    std::vector<T> Values(int accessor) const {
        const tinygltf::BufferView& view = model.bufferViews.at(model.accessors.at(accessor).bufferView);
        std::vector<T> values(view.byteLength / sizeof(T));
        std::memcpy(static_cast<void*>(values.data()), &model.buffers.at(0).data.at(view.byteOffset), view.byteLength);
        return values;
    }

    std::vector<Vec3> Vectors(std::string_view meshName, const std::string& attribute = "POSITION") const {
        return Values<Vec3>(Primitive(meshName).attributes.at(attribute));
    }

    std::vector<uint32_t> Indices(const tinygltf::Primitive& primitive) const {
        if (model.accessors.at(primitive.indices).componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
            return Values<uint32_t>(primitive.indices);
        }
        // Anything but 32-bit indices is read as 16-bit and widened, so callers get one type.
        const auto narrow = Values<uint16_t>(primitive.indices);
        return {narrow.begin(), narrow.end()};
    }

    /// The side of each triangle from which it is seen counter-clockwise, which is its front.
    std::vector<Vec3> FaceNormals(const tinygltf::Primitive& primitive) const {
        const auto points = Values<Vec3>(primitive.attributes.at("POSITION"));
        const auto indices = Indices(primitive);
        std::vector<Vec3> normals;
        // Each three indices make a triangle: (0, 0, 0), (1, 0, 0), (0, 1, 0) has edges along x
        // and y, whose cross product is +z.
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = points.at(indices[i]), b = points.at(indices[i + 1]), c = points.at(indices[i + 2]);
            normals.push_back(Normalized(cross(b - a, c - a)));
        }
        return normals;
    }

    tinygltf::Model model;
};

class PngFile {
public:
    explicit PngFile(const std::filesystem::path& file)
        : pixels(stbi_load(file.c_str(), &size.x, &size.y, &channels, 0), stbi_image_free) {
        if (!pixels) throw std::runtime_error("Not a PNG file: " + file.string());
    }

    /// Rows count from the bottom.
    int At(int x, int y, int channel) const {
        // The decoder stores the top row first, so y is turned over: in a picture 3 high, y = 0
        // reads row 2. All three arguments must lie inside the picture.
        return pixels.get()[((size.y - 1 - y) * size.x + x) * channels + channel];
    }

    Vec2i size;
    int channels = 0;

private:
    // Declared after `size` and `channels` because its initialiser has the decoder write to both;
    // were it first, the default of `channels` would then overwrite the count with 0.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels;
};

}  // namespace vantrel
