/// The engine's clocks, in seconds. They never read the wall clock: the frame loop is told how long each frame took,
/// so tests simulate real time as well as game time.
#pragma once

#include <cstdint>

namespace vantrel::Time {

/// Length of a physics step.
constexpr float kFixedDelta = 0.02f;
/// The usual limit of `SetMaxFrameDelta`.
constexpr double kDefaultMaxFrameDelta = 0.25;

/// Game time at the start of this frame; inside a physics step, that step's time.
float Now();
/// Game time since the previous frame; inside a physics step, `kFixedDelta`.
float Delta();
/// Real time since the application started, at the start of this frame.
float RealNow();
/// Real time since the previous frame.
float RealDelta();
/// How far game time has come from the latest physics step towards the next, 0..1, for drawing between steps.
float StepAlpha();
/// Frames begun since the application started.
int64_t FrameCount();

/// Game seconds per real second.
float Scale();
void SetScale(float scale);
/// Game time runs slow rather than advance by more than this (before scaling) in one frame, which bounds the catch-up.
void SetMaxFrameDelta(double seconds);

/// False while scenes are open for authoring: game time stands still and nothing is simulated.
bool IsPlaying();

/// `Now` and `RealNow` in full precision, for deadlines.
double PreciseNow();
double PreciseRealNow();

/// The frame loop's side of the clocks.
namespace Driver {

void Reset(bool playing);
void BeginFrame(double realSeconds);
/// Enters the next physics step if one is due. The frame's own time is back once it answers false.
bool NextStep();

}  // namespace Driver
}  // namespace vantrel::Time
