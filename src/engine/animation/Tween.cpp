#include "engine/animation/Tween.h"

#include <optional>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/core/Log.h"

namespace vantrel {
namespace {

/// Keeps a sum of frame times from missing a tween's end by rounding alone, s.
constexpr double kTimeTolerance = 1e-5;

/// The seconds of a step that were not needed to reach the end; nothing while the end is not reached.
using Leftover = std::optional<double>;

}  // namespace

/// What tweens and sequences share: loops of a pass, and the end.
class TweenState {
public:
    enum class Status { New, Playing, Complete, Killed };

    virtual ~TweenState() = default;

    bool IsActive() const { return status == Status::New || status == Status::Playing; }

    void Kill() {
        if (IsActive()) status = Status::Killed;
    }

    Leftover Advance(double seconds) {
        if (!IsActive()) return std::nullopt;
        status = Status::Playing;
        while (const Leftover left = AdvancePass(seconds)) {
            if (!IsActive()) break;
            if (loops != Tween::kEndless && ++passesDone >= loops) {
                Complete();
                return left;
            }
            RewindPass();
            // Endless passes that take no time would hold the frame for ever.
            if (loops == Tween::kEndless && seconds - *left < kTimeTolerance) break;
            seconds = *left;
        }
        return std::nullopt;
    }

    /// For the next pass of the sequence that this is a step of.
    void Rewind() {
        if (status == Status::Killed) return;
        status = Status::Playing;
        passesDone = 0;
        RewindPass();
    }

    /// Ends it for good, and lets go of the callbacks, which may well hold the tween itself.
    virtual void Retire() {
        Kill();
        callbacks.clear();
    }

    virtual void SetEase(Ease ease) = 0;

    Status status = Status::New;
    bool isStep = false;
    int loops = 1;
    std::vector<std::function<void()>> callbacks;

private:
    virtual Leftover AdvancePass(double seconds) = 0;
    virtual void RewindPass() = 0;

    void Complete() {
        status = Status::Complete;
        for (const auto& callback : std::vector(callbacks)) callback();
    }

    int passesDone = 0;
};

class ValueTweenState : public TweenState {
public:
    ValueTweenState(const Object& target, float duration, std::function<Tween::Motion()> begin)
        : target(target.Id()), duration(duration > 0 ? duration : 0), begin(std::move(begin)) {}

    void SetEase(Ease newEase) override { ease = newEase; }

private:
    Leftover AdvancePass(double seconds) override {
        if (!ObjectTable::Find(target)) {
            Kill();
            return std::nullopt;
        }
        if (!motion) motion = begin();
        elapsed += seconds;
        const bool ended = elapsed + kTimeTolerance >= duration;
        motion(ended ? 1 : Evaluate(ease, static_cast<float>(elapsed / duration)));
        return ended ? Leftover(std::max(elapsed - duration, 0.0)) : std::nullopt;
    }

    void RewindPass() override { elapsed = 0; }

    ObjectId target;
    double duration;
    std::function<Tween::Motion()> begin;  ///< reads the start value
    Tween::Motion motion;
    Ease ease = Tween::kDefaultEase;
    double elapsed = 0;
};

namespace {

class SequenceState : public TweenState {
public:
    void SetEase(Ease ease) override {
        for (const auto& step : steps) step->SetEase(ease);
    }

    void Retire() override {
        TweenState::Retire();
        for (const auto& step : steps) step->Retire();
    }

    std::vector<std::shared_ptr<TweenState>> steps;

private:
    Leftover AdvancePass(double seconds) override {
        for (; current < steps.size() && IsActive(); ++current) {
            const Leftover left = steps[current]->Advance(seconds);
            if (steps[current]->status == Status::Killed) Kill();
            if (!left) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

    void RewindPass() override {
        current = 0;
        for (const auto& step : steps) step->Rewind();
    }

    size_t current = 0;
};

/// In order of creation. Those that have become steps leave at the end of the frame's advance.
std::vector<std::shared_ptr<TweenState>> running;

const ShutdownHook retireAll([] {
    for (const auto& tween : std::exchange(running, {})) tween->Retire();
});

bool IsNewAndFree(const std::shared_ptr<TweenState>& state) {
    return state && state->status == TweenState::Status::New && !state->isStep;
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> newState) : state(std::move(newState)) {
    running.push_back(state);
}

Tween Tween::Start(const Object& target, float seconds, std::function<Motion()> begin) {
    return Tween(std::make_shared<ValueTweenState>(target, seconds, std::move(begin)));
}

const Tween& Tween::SetEase(Ease ease) const {
    if (state) state->SetEase(ease);
    return *this;
}

const Tween& Tween::SetLoops(int count) const {
    if (count < 1 && count != kEndless) throw std::invalid_argument("A tween plays at least once.");
    if (state) state->loops = count;
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive() && callback) state->callbacks.push_back(std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

bool Tween::IsComplete() const {
    return state && state->status == TweenState::Status::Complete;
}

void Tween::Kill() const {
    if (state) state->Kill();
}

Routine Tween::WaitForCompletion() const {
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

void Tween::AdvanceAll(float deltaTime) {
    // Over a copy: the tweens that callbacks make begin in the next frame.
    for (const auto& tween : std::vector(running)) {
        if (tween->isStep) continue;
        try {
            tween->Advance(deltaTime);
        } catch (const std::exception& error) {
            Log::Error("[Tween] {}", error.what());
            tween->Kill();
        }
        if (!tween->IsActive()) tween->Retire();
    }
    std::erase_if(running, [](const auto& tween) { return tween->isStep || !tween->IsActive(); });
}

Sequence Sequence::Create() {
    return Sequence(std::make_shared<SequenceState>());
}

const Sequence& Sequence::Append(const Tween& step) const {
    const auto sequence = std::dynamic_pointer_cast<SequenceState>(state);
    if (!IsNewAndFree(sequence) || !IsNewAndFree(step.state) || step.state == state)
        throw std::logic_error("Only a new tween can be appended, and only to another new sequence.");
    step.state->isStep = true;
    sequence->steps.push_back(step.state);
    return *this;
}

}  // namespace vantrel
