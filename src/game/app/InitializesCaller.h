#pragma once

#include "engine/scene/SceneManager.h"

namespace vantrel {

/// Implemented by a component that has to be set up when its scene loads, even while its object is inactive.
class IInitializeHaver {
public:
    virtual ~IInitializeHaver() = default;

    virtual void Initialize() = 0;
};

/// On waking, initialises every `IInitializeHaver` of the loaded scenes.
class InitializesCaller : public Component {
private:
    void OnWake() override {
        for (const auto& haver : SceneManager::FindAll<IInitializeHaver>(/*includeInactive=*/true)) {
            if (haver) haver->Initialize();
        }
    }
};

}  // namespace vantrel
