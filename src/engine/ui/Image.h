/// A sprite, or a plain colour, on a canvas.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace vantrel {

enum class ImageType {
    Simple,  ///< stretched over the rectangle
    Sliced,  ///< only the middle stretches; the borders shrink, in proportion, where they do not fit
    Filled,  ///< like Simple, cut down to `fillAmount`
};

enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// The fields of an Image that shape its mesh.
struct ImageShape {
    Handle<Sprite> sprite;  ///< none draws a plain rectangle
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  ///< Simple and Filled: fit the sprite into the rectangle without distortion
    float borderScale = 1;        ///< Sliced: multiplies the sprite's borders

    float fillAmount = 1;  ///< 0..1, clamped when drawn; the straight methods also cut a Sliced image
    FillMethod fillMethod = FillMethod::LeftToRight;
    float fillStartAngle = 0;  ///< where a radial fill begins, degrees clockwise from the top

    bool operator==(const ImageShape&) const = default;
};

class Image : public Graphic, public ImageShape {
public:
    void Paint(UIPainter& painter) override;

private:
    bool ShapeChanged() const override;
    void BuildMesh(const Rect& area, UIMesh& target) override;

    ImageShape builtShape;
};

}  // namespace vantrel
