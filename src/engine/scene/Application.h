/// Facts about the running application, and its notices.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace vantrel::Application {

/// False while scenes are open for authoring, where only the components that ask for it run.
bool IsPlaying();
bool IsDevelopmentBuild();
/// Has this run of the engine behave as the other kind of build would.
void SetDevelopmentBuild(bool development);

/// The most frames a second that the main loop should run; 0 leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Asks the system to open a page. Only an engine with a window passes the request on.
void OpenUrl(const std::string& url);
Event<const std::string&>& OnUrlRequested();

/// Raised when the system is short of memory.
Event<>& OnLowMemory();

}  // namespace vantrel::Application
