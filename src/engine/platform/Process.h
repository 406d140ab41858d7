/// Settings of the whole process, which a program's `main` makes before it starts an engine.
#pragma once

namespace vantrel::Process {

/// Has the allocator keep freed memory. Software rendering frees and takes back large blocks every frame, and
/// fetching them from the kernel each time can double the frame time.
void TuneAllocator();

/// Turns SIGINT, SIGTERM and SIGHUP into a request to quit, so that the game is saved. A second one kills as usual.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace vantrel::Process
