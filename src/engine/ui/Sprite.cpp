/*
 * Sets a sprite up to cover a whole texture, whose dimensions it reads at once, so the picture
 * must exist.
 */
#include "engine/ui/Sprite.h"

#include "engine/gfx/Texture.h"

namespace vantrel {

Sprite::Sprite(Handle<Texture> picture) : texture(picture), size(picture->Width(), picture->Height()) {}

}  // namespace vantrel
