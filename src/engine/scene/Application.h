/// Facts about the running application, and its notices.
#pragma once

#include "engine/core/Event.h"

namespace vantrel::Application {

/// False while scenes are open for authoring, where only the components that ask for it run.
bool IsPlaying();
bool IsDevelopmentBuild();

/// The most frames a second that the main loop should run; 0 leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Raised when the system is short of memory.
Event<>& OnLowMemory();

}  // namespace vantrel::Application
