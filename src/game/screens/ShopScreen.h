#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

class UIButton;

/// The gem shop.
class ShopScreen : public Viewport {
public:
    Handle<UIButton> backButton;

private:
    void OnStart() override;
};

}  // namespace vantrel
