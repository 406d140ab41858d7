#include "engine/core/Time.h"

#include <algorithm>

namespace vantrel::Time {
namespace {

constexpr double kStepLength = 0.02;
/// Keeps rounding from putting off a step that is due exactly at the start of a frame.
constexpr double kTolerance = 1e-9;

struct Clocks {
    double game = 0;
    double real = 0;
    double gameDelta = 0;
    double realDelta = 0;
    double maxFrameDelta = kDefaultMaxFrameDelta;
    int64_t frames = 0;
    int64_t steps = 0;
    float scale = 1;
    bool inStep = false;
    bool playing = true;

    double StepTime() const { return static_cast<double>(steps) * kStepLength; }
};

Clocks clocks;

}  // namespace

double PreciseNow() {
    return clocks.inStep ? clocks.StepTime() : clocks.game;
}
double PreciseRealNow() {
    return clocks.real;
}
float Now() {
    return static_cast<float>(PreciseNow());
}
float Delta() {
    return clocks.inStep ? kFixedDelta : static_cast<float>(clocks.gameDelta);
}
float RealNow() {
    return static_cast<float>(clocks.real);
}
float RealDelta() {
    return static_cast<float>(clocks.realDelta);
}

float StepAlpha() {
    return static_cast<float>(std::clamp((clocks.game - clocks.StepTime()) / kStepLength, 0.0, 1.0));
}

int64_t FrameCount() {
    return clocks.frames;
}
float Scale() {
    return clocks.scale;
}
void SetScale(float scale) {
    clocks.scale = std::max(0.0f, scale);
}
void SetMaxFrameDelta(double seconds) {
    clocks.maxFrameDelta = seconds;
}
bool IsPlaying() {
    return clocks.playing;
}

void Driver::Reset(bool playing) {
    clocks = {.playing = playing};
}

void Driver::BeginFrame(double realSeconds) {
    ++clocks.frames;
    clocks.realDelta = realSeconds;
    clocks.real += realSeconds;
    clocks.gameDelta = clocks.playing ? std::min(realSeconds, clocks.maxFrameDelta) * clocks.scale : 0;
    clocks.game += clocks.gameDelta;
}

bool Driver::NextStep() {
    clocks.inStep = clocks.StepTime() + kStepLength <= clocks.game + kTolerance;
    if (clocks.inStep) ++clocks.steps;
    return clocks.inStep;
}

}  // namespace vantrel::Time
