/// Frame-stepped routines, written as coroutines:
///
///     Routine Door::Open() {
///         co_await WaitSeconds(0.5f);
///         co_await Swing();  // another routine, run as part of this one
///         while (!IsClear()) co_await NextFrame();
///     }
///     ...
///     opening = StartRoutine(Open());
///
/// Take parameters by value, and never make a capturing lambda a coroutine: neither references nor captures outlive
/// the first wait. g++ 12 destroys aggregate temporaries inside a `co_await` expression twice, so name them first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace vantrel {

struct RoutineState;

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, PhysicsStep };

    explicit Wait(Kind kind = Kind::NextFrame, float seconds = 0) : kind(kind), seconds(seconds) {}

    Kind kind;
    float seconds;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}
/// Follows the time scale. Like `WaitRealSeconds`, it lasts at least until the next frame.
inline Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Until the next physics step has run.
inline Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

/// A shared reference to a routine, or to none. A new routine does nothing until it is started
/// (`Component::StartRoutine`), awaited by another, or run to its end.
///
/// Awaiting a routine that has not begun runs it inside the waiting one, which receives what it throws and takes it
/// along when stopped. Awaiting one that was started waits until it has ended or been stopped.
class Routine {
public:
    class promise_type;

    Routine() = default;
    /// An instantiated copy of a component refers to none of the original's routines.
    Routine(const Routine& other) : state(CloneMap::IsActive() ? nullptr : other.state) {}
    Routine(Routine&&) noexcept = default;
    Routine& operator=(const Routine&) = default;
    Routine& operator=(Routine&&) noexcept = default;
    ~Routine() = default;

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Routine&) const = default;

    /// Begun, and neither ended nor stopped.
    bool IsRunning() const;
    /// Ends the routine without a further step and destroys its locals. Stopped from inside its own step, it runs on to
    /// its next wait. Harmless when there is no routine or it has ended.
    void Stop() const;
    /// Runs a routine that has not begun through all its steps at once, skipping the waits. What it throws reaches the
    /// caller.
    void RunToEnd() const;

private:
    friend class RoutineScheduler;

    explicit Routine(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    std::shared_ptr<RoutineState> state;
};

class Routine::promise_type {
public:
    /// Passes on what an awaited routine threw.
    struct Resumption : std::suspend_always {
        RoutineState* state;
        void await_resume() const;
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    Resumption await_transform(Wait wait);
    Resumption await_transform(const Routine& other);

private:
    RoutineState* state = nullptr;
};

/// Ends in the first frame in which `condition` holds; at once if it does already.
Routine WaitUntil(std::function<bool()> condition);

/// Steps the started routines. Components and the frame loop are its only callers.
class RoutineScheduler {
public:
    enum class Phase { Frame, EndOfFrame, PhysicsStep };

    /// Runs the first step now. What a step throws is logged in the host's name and ends the routine.
    static void Start(const Routine& routine, const Object& host);
    static void StopAll(const Object& host);
    /// Steps, in the order of their start, the routines whose wait ends in this phase.
    static void Run(Phase phase);
};

}  // namespace vantrel
