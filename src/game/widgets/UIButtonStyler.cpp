/*
 * Builds a two-tone plate and colours it from a style. AddPlate puts the image, its mesh effects
 * and the styler on an object; SetStyle then sends the top colour to the image and the bottom one
 * to the secondary colour effect. All plates share one sprite and one material, so what differs
 * between them lives in their components.
 */
#include "game/widgets/UIButtonStyler.h"

#include "engine/core/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/ui/Image.h"
#include "game/widgets/ImageSliceWithUV.h"
#include "game/widgets/SecondaryImageColor.h"

namespace vantrel {
namespace {

// The plate's proportions, in corner radii.
constexpr float kLip = 0.4f;
constexpr float kShadow = 0.25f;
constexpr float kMargin = 0.2f;

/// All border and no middle. As the two-tone shader expects, the corners meet at uv (0, 0) and a unit is one radius.
Handle<Sprite> PlateSprite() {
    return Resources::Shared<Sprite>("Widgets/PlateSprite", [] {
        Handle<Sprite> sprite = Create<Sprite>();
        // In the order left, bottom, right, top. Only the bottom has the shadow to hold, which
        // makes it 0.45 radii.
        sprite->overhang = {kMargin, kShadow + kMargin, kMargin, kMargin};
        // Adds a corner radius on each side and the lip below, giving 1.2, 1.85, 1.2 and 1.2, and
        // so a size of 2.4 by 3.05.
        sprite->border = sprite->overhang + Vec4(1, 1 + kLip, 1, 1);
        sprite->size = {sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w};
        // Starting at minus the left and bottom borders puts the zero point where the four corners
        // meet.
        sprite->uv = {-sprite->border.x, -sprite->border.y, sprite->size.x, sprite->size.y};
        return sprite;
    });
}

Handle<Material> PlateMaterial() {
    return Resources::Shared<Material>("Widgets/PlateMaterial", [] {
        Handle<Material> material = Create<Material>("UI/TwoTone");
        // The shader must get the same proportions as the sprite, or its shapes would not fit the
        // borders.
        material->SetFloat("_Lip", kLip);
        material->SetFloat("_Shadow", kShadow);
        material->SetFloat("_Margin", kMargin);
        return material;
    });
}

}  // namespace

Handle<UIButtonStyler> UIButtonStyler::AddPlate(SceneObject& object, Handle<UIButtonStyle> style, float cornerRadius) {
    object.AddComponent<Image>([&](Image& plate) {
        plate.sprite = PlateSprite();
        plate.material = PlateMaterial();
        plate.type = ImageType::Sliced;
        // Scales the sprite's unit to one radius: at 20, the lip is 8 units high.
        plate.borderScale = cornerRadius;
    });
    object.AddComponent<ImageSliceWithUV>();
    object.AddComponent<SecondaryImageColor>();
    // Comes after the image and the colour effect, which SetStyle looks up and cannot do without.
    Handle<UIButtonStyler> styler = object.AddComponent<UIButtonStyler>();
    if (style) styler->SetStyle(style);
    return styler;
}

void UIButtonStyler::SetStyle(Handle<UIButtonStyle> style) {
    if (!style) {
        Log::Warning("[UIButtonStyler] Missing style on {}", Name());
        return;
    }
    if (!image) image = GetComponent<Image>();
    if (!secondaryImageColor) secondaryImageColor = GetComponent<SecondaryImageColor>();
    if (!image || !secondaryImageColor) {
        Log::Error("[UIButtonStyler] Missing required components on {}", Name());
        return;
    }
    buttonStyle = style;
    // The colours are read from the style here, so after editing a style, call SetStyle again.
    image->color = style->topColor;
    secondaryImageColor->SetSecondaryColor(style->bottomColor);
}

void UIButtonStyler::OnStart() {
    // Applies a style that was assigned to the field directly; the check spares unstyled objects
    // the warning.
    if (buttonStyle) SetStyle(buttonStyle);
}

}  // namespace vantrel
