#pragma once

#include "engine/scene/Component.h"
#include "game/run/LevelSequenceData.h"

namespace vantrel {

class Image;
class Text;
class UIButtonStyle;
class UIButtonStyler;

/// A level's card: its car, or the car's silhouette while the level is locked.
class UniverseDialog : public Component {
public:
    Handle<Text> labelText;
    Handle<Image> iconImage;
    Handle<UIButtonStyler> styler;
    Handle<UIButtonStyle> lockedStyle;
    Handle<Text> maxSpeedText;
    Handle<Image> lockIcon;
    Handle<Text> questionMarkText;

    void Initialize(const LevelData& level, bool unlocked);
    void SetUnlocked(bool unlocked);

private:
    LevelData levelData;
};

}  // namespace vantrel
