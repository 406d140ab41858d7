/*
 * Groups the handle sizes, shapes, visibility switches and colours for drawing paths into one
 * object of plain public fields with starting values.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace vantrel::Dorvan {

/// How authoring tools draw every path. The game reads none of it.
class GlobalDisplaySettings : public Object {
public:
    // The values follow the order of the names, from 0 to 2, so a name inserted before the end
    // renumbers those after it.
    enum class HandleType : std::int32_t { Sphere, Circle, Square };

    float anchorSize = 10;  ///< pixels
    float controlSize = 7;  ///< pixels
    bool visibleBehindObjects = true;
    bool visibleWhenNotSelected = true;
    bool hideAutoControls = true;
    HandleType anchorShape = HandleType::Sphere;
    HandleType controlShape = HandleType::Sphere;

    Color anchor = Color::Hex(0xF0503C);
    Color anchorHighlighted = Color::Hex(0xFF9180);
    Color anchorSelected = kWhite;
    Color control = Color::Hex(0x3C8CF0);
    Color controlHighlighted = Color::Hex(0x8CC0FF);
    Color controlSelected = kWhite;
    Color handleDisabled = kWhite.WithAlpha(0.25f);
    Color controlLine = kBlack.WithAlpha(0.4f);
    Color bezierPath = Color::Hex(0x32D264);
    Color highlightedPath = Color::Hex(0xFFB428);
    Color bounds = kWhite.WithAlpha(0.5f);
    // Shares its white with the box above and differs only in alpha, 0.3 against 0.5.
    Color segmentBounds = kWhite.WithAlpha(0.3f);
    Color vertexPath = kWhite;
    Color normals = Color::Hex(0xFFE650);
    float normalsLength = 0.1f;  ///< m
};

}  // namespace vantrel::Dorvan
