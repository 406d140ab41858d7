/// The pictures of the interface. Each is painted when it is first asked for, and then shared.
#pragma once

#include <vector>

#include "engine/ui/Sprite.h"

namespace vantrel {

/// Square, outlined, full-colour pictures.
enum class Icon {
    Coin,
    Gem,
    Car,
    Slingshot,
    Rocket,
    Advert,
    Settings,
    Back,
    Next,
    Upgrade,
    Lock,
    Sounds,
    Haptics,
    Reset,
    Close,
    Hand,
    Finish,
    Universe,
    Star,
    Speed,
};

/// Riches in rising order, drawn like the icons.
enum class Treasure {
    EmptyChest,
    Coins,
    Stacks,
    Banknotes,
    Bag,
    Ingots,
    Chest,
    Gems,
    Trophy,
    Crown,
    Emerald,
    Ruby,
    Diamond,
};

/// What screens are made of. Most are white or grey, and take the colour of their image.
enum class Element {
    Rounded,  ///< a rectangle with round corners, for slicing
    Disc,
    Ring,
    Glow,
    Glint,
    Chevron,  ///< points down
    Fade,     ///< clear at the top, opaque at the bottom
    Rays,
    TyreTrack,
    Dial,
    DialSweep,
    JoystickBase,
    JoystickKnob,
    Cloud,
    Stars,  ///< tiles
    Landscape,
    Emblem,
};

namespace Sprites {

Handle<Sprite> Get(Icon icon);
Handle<Sprite> Get(Treasure treasure);
Handle<Sprite> Get(Element element);

/// For `GameManager::incomeUpgradeSprites`.
std::vector<Handle<Sprite>> IncomeTiers();
/// For `GameManager::incomeUpgradeRepeatSprites`.
std::vector<Handle<Sprite>> RepeatingIncomeTiers();

}  // namespace Sprites
}  // namespace vantrel
