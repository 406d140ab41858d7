/// Gives an image the two-colour look.
#pragma once

#include "engine/scene/Component.h"
#include "game/widgets/UIButtonStyle.h"

namespace vantrel {

class Image;
class SecondaryImageColor;

class UIButtonStyler : public Component {
public:
    Handle<UIButtonStyle> buttonStyle;                ///< the current style, applied at the start
    Handle<Image> image;                              ///< looked up on the object if unset
    Handle<SecondaryImageColor> secondaryImageColor;  ///< likewise

    /// Makes an interface object a rounded two-tone plate with a lip and a shadow, by adding the image, its material,
    /// its mesh effects and the styler. The lip takes the lowest 0.4 radii of the rectangle; the shadow falls outside.
    static Handle<UIButtonStyler> AddPlate(SceneObject& object, Handle<UIButtonStyle> style, float cornerRadius = 20);

    void SetStyle(Handle<UIButtonStyle> style);

private:
    void OnStart() override;
};

}  // namespace vantrel
