#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

class Image;
class TextPopEffect;
class UIButton;

/// Celebrates the last level of a universe.
class UniverseCompleteScreen : public Viewport {
public:
    Handle<TextPopEffect> titleTextEffect1;
    Handle<Image> tireSwipeImage;  ///< filled
    Handle<TextPopEffect> titleTextEffect2;
    Handle<UIButton> nextButton;

    /// Opens the universe map, which leads on to the next universe.
    void Next();

private:
    void OnStart() override;
    void OnStartShow() override;

    Routine HandleStartShow();
};

}  // namespace vantrel
