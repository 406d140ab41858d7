/// One font file: its characters, outlines and kerning.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/DistanceField.h"

namespace vantrel {

/// All lengths are in em, with y up from the baseline.
class Typeface {
public:
    struct Shape {
        std::vector<OutlineEdge> edges;
        float advance = 0;

        /// Scales, then moves.
        void Transform(float scale, Vec2 offset);
    };

    /// The file must outlive the typeface. Throws if it is not a font.
    explicit Typeface(std::string_view file);
    ~Typeface();

    bool Has(char32_t codePoint) const;
    /// The character whose glyph has this name, or 0.
    char32_t FindByName(const std::string& name) const;
    /// The face's own placeholder for a character that it lacks.
    Shape LoadShape(char32_t codePoint) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace vantrel
