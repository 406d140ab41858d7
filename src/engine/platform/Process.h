/// Settings of the whole process, which a program's `main` makes before it starts an engine.
#pragma once

namespace vantrel::Process {

/// Has the allocator keep freed memory. Software rendering frees and takes back large blocks every frame, and
/// fetching them from the kernel each time can double the frame time. The renderer's and the workers' threads share
/// two arenas, where each would otherwise keep pages of its own that others cannot reuse.
void TuneAllocator();
/// Hands the memory that the allocator keeps free back to the system. For when much has just been freed and the
/// next allocations will not reuse it in place, like between one level and another.
void ReturnFreeMemory();

/// Turns SIGINT, SIGTERM and SIGHUP into a request to quit, so that the game is saved. A second one kills as usual.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace vantrel::Process
