#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EnabledSet.h"

namespace vantrel {

/// The ears, usually on the camera. The one enabled last holds; without any, every source sounds as if it had no place.
class AudioListener : public EngineComponent {
private:
    void OnEnable() override { EnabledSet<AudioListener>::Add(this); }
    void OnDisable() override { EnabledSet<AudioListener>::Remove(this); }
};

}  // namespace vantrel
