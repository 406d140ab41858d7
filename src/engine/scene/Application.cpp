/*
 * Holds the frame-rate target and the kind of build as process-wide values, and offers events for
 * page requests and low memory. Both values return to their defaults through a shutdown hook, so a
 * later engine in the same process starts afresh.
 */
#include "engine/scene/Application.h"

#include "engine/core/Hooks.h"
#include "engine/core/Time.h"

namespace vantrel::Application {
namespace {

int targetFrameRate = 0;
bool developmentBuild = VANTREL_DEVELOPMENT;

const ShutdownHook reset([] {
    targetFrameRate = 0;
    developmentBuild = VANTREL_DEVELOPMENT;
});

}  // namespace

bool IsPlaying() {
    return Time::IsPlaying();
}
bool IsDevelopmentBuild() {
    return developmentBuild;
}
void SetDevelopmentBuild(bool development) {
    developmentBuild = development;
}
int TargetFrameRate() {
    return targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

void OpenUrl(const std::string& url) {
    OnUrlRequested().Raise(url);
}

// Constructed on first use, so a subscriber does not depend on the order in which files initialise
// their statics.
Event<const std::string&>& OnUrlRequested() {
    static Event<const std::string&> event;
    return event;
}

Event<>& OnLowMemory() {
    static Event<> event;
    return event;
}

}  // namespace vantrel::Application
