#include "engine/scene/Application.h"

#include "engine/core/Hooks.h"
#include "engine/core/Time.h"

namespace vantrel::Application {
namespace {

int targetFrameRate = 0;

const ShutdownHook reset([] { targetFrameRate = 0; });

}  // namespace

bool IsPlaying() {
    return Time::IsPlaying();
}
bool IsDevelopmentBuild() {
    return VANTREL_DEVELOPMENT;
}
int TargetFrameRate() {
    return targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

Event<>& OnLowMemory() {
    static Event<> event;
    return event;
}

}  // namespace vantrel::Application
