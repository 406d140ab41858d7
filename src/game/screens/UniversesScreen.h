#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

class UIButton;
class UIParticle;
class UniverseDialog;
class UniverseUI;

/// The map of the current universe. From the shop it is there to be looked at; after a finished level it unlocks the
/// next car and leads on to its level.
class UniversesScreen : public Viewport {
public:
    Handle<UIButton> backButton;
    Handle<UIButton> nextButton;
    bool animationOnly = false;           ///< set before showing the map after a finished level
    Handle<UniverseUI> universeUIPrefab;  ///< instantiated under `main`
    Handle<UIParticle> chargeParticles;
    Handle<UIParticle> dustParticles;

private:
    void OnStart() override;
    void OnStartShow() override;

    void Initialize();
    void CreatePanel(int universeIndex, int levelIndex);
    Routine ShowLevelUpAnimation();
    Routine EnterNextUniverse();
    Routine Unlock(Handle<UniverseDialog> card);

    Handle<UniverseUI> universeUI;
    bool initialized = false;
};

}  // namespace vantrel
