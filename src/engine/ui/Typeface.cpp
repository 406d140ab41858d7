/*
 * Reads one font held in memory through two libraries: FreeType gives the outlines, names and
 * advances, HarfBuzz the kerning. Both work in the font's own units, and lengths are multiplied by
 * `emPerUnit` on their way out. The constructor opens both views of the same bytes, which later
 * calls go on reading. Loading a shape runs FreeType's decomposition with the `kFlatten`
 * callbacks, which fill a `Flattener` with straight edges.
 */
#include "engine/ui/Typeface.h"

#include <array>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace vantrel {
namespace {

constexpr int kEdgesPerCurve = 8;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Native = std::unique_ptr<T, Releaser<Release>>;

/// Collects an outline as straight edges.
struct Flattener {
    float emPerUnit = 1;
    Vec2 pen{0};
    std::vector<OutlineEdge> edges;

    Vec2 ToEm(const FT_Vector* point) const { return Vec2(point->x, point->y) * emPerUnit; }

    void LineTo(Vec2 point) {
        edges.push_back({pen, point});
        pen = point;
    }

    // Evaluates the curve by repeated interpolation between neighbouring controls, for three or
    // four of them alike. The controls (0, 0), (0.5, 1), (1, 0) at step 4 become (0.25, 0.5),
    // (0.75, 0.5) and then (0.5, 0.5).
    template <size_t N>
    void Curve(const std::array<Vec2, N>& controls) {
        for (int step = 1; step < kEdgesPerCurve; ++step) {
            std::array<Vec2, N> points = controls;
            for (size_t count = N - 1; count > 0; --count) {
                for (size_t i = 0; i < count; ++i) {
                    points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(step) / kEdgesPerCurve);
                }
            }
            LineTo(points.front());
        }
        // The end is taken as given, not computed, so the next segment starts at exactly this
        // point and leaves no gap.
        LineTo(controls.back());
    }
};

// A result other than 0 would stop the decomposition. FreeType itself sends the line back to a
// contour's start, so `move_to` need only place the pen.
constexpr FT_Outline_Funcs kFlatten = {
    .move_to =
        [](const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.pen = self.ToEm(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.LineTo(self.ToEm(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.Curve(std::array{self.pen, self.ToEm(control), self.ToEm(to)});
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.Curve(std::array{self.pen, self.ToEm(first), self.ToEm(second), self.ToEm(to)});
            return 0;
        },
    .shift = 0,
    .delta = 0,
};

}  // namespace

void Typeface::Shape::Transform(float scale, Vec2 offset) {
    for (OutlineEdge& edge : edges) edge = {edge.from * scale + offset, edge.to * scale + offset};
    advance *= scale;
}

// Members are destroyed from last to first, so the face goes before its library. In the other
// order `FT_Done_Face` would get a face that the library had already freed.
struct Typeface::Faces {
    Native<FT_LibraryRec_, FT_Done_FreeType> library;
    Native<FT_FaceRec_, FT_Done_Face> outlines;
    Native<hb_font_t, hb_font_destroy> shaper;  ///< FreeType cannot read OpenType kerning
    float emPerUnit = 1;
};

Typeface::Typeface(std::string_view file) : faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    faces->library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0, &face) != 0) {
        throw std::runtime_error("[Typeface] The font cannot be read.");
    }
    faces->outlines.reset(face);
    faces->emPerUnit = 1.0f / static_cast<float>(face->units_per_EM);

    // Read-only mode keeps a pointer to the caller's bytes. The font holds a reference to its face
    // and the face to its blob, so these two handles may drop theirs when the constructor ends.
    const Native<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file.data(), static_cast<unsigned>(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Native<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
    faces->shaper.reset(hb_font_create(shapingFace.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t codePoint) const {
    return FT_Get_Char_Index(faces->outlines.get(), codePoint) != 0;
}

// Walks the character map, since a name leads only to a glyph. For an unknown name `wanted` is 0,
// so the walk runs to the end, where FreeType sets both glyph and character to 0.
char32_t Typeface::FindByName(const std::string& name) const {
    FT_Face face = faces->outlines.get();
    const FT_UInt wanted = FT_Get_Name_Index(face, name.c_str());
    FT_UInt glyph = 0;
    FT_ULong codePoint = FT_Get_First_Char(face, &glyph);
    while (glyph != 0 && glyph != wanted) {
        codePoint = FT_Get_Next_Char(face, codePoint, &glyph);
    }
    return static_cast<char32_t>(codePoint);
}

Typeface::Shape Typeface::LoadShape(char32_t codePoint) const {
    FT_Face face = faces->outlines.get();
    // Without scaling, coordinates stay in font units: at 1000 to the em, an advance of 620
    // becomes 0.62.
    if (FT_Load_Char(face, codePoint, FT_LOAD_NO_SCALE) != 0) {
        return {};
    }
    Flattener flattener;
    flattener.emPerUnit = faces->emPerUnit;
    FT_Outline_Decompose(&face->glyph->outline, &kFlatten, &flattener);
    return {std::move(flattener.edges), static_cast<float>(face->glyph->metrics.horiAdvance) * faces->emPerUnit};
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    const std::array<hb_codepoint_t, 2> pair = {left, right};
    const Native<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(faces->shaper.get(), buffer.get(), nullptr, 0);

    const bool becameLigature = hb_buffer_get_length(buffer.get()) != pair.size();
    if (becameLigature) {
        // One glyph now stands for both characters, so its advance says nothing about the gap
        // between them.
        return 0;
    }
    // After shaping, `codepoint` holds a glyph index and no longer a character.
    const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    // Kerning shows in the first glyph's advance: 560 after shaping against 600 alone is -40
    // units, or -0.04 at 1000 to the em.
    return static_cast<float>(kerned - hb_font_get_glyph_h_advance(faces->shaper.get(), glyph)) * faces->emPerUnit;
}

}  // namespace vantrel
