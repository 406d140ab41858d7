#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vantrel {

struct RoutineState {
    explicit RoutineState(std::coroutine_handle<> frame) : frame(frame) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { Finish(); }

    bool IsRunning() const { return begun && frame && !stopped; }

    void Finish() {
        if (const auto nested = std::exchange(inner, nullptr)) nested->Finish();
        if (const auto finished = std::exchange(frame, nullptr)) finished.destroy();
    }

    std::coroutine_handle<> frame;
    std::shared_ptr<RoutineState> inner;  ///< the routine running inside this one
    std::exception_ptr error;
    Wait wait;
    bool begun = false;
    bool stepping = false;  ///< this routine, or one inside it, is on the call stack
    bool stopped = false;
};

namespace {

/// Keeps a sum of frame times from missing a deadline by rounding alone.
constexpr double kTimeTolerance = 1e-6;

/// Runs the routine up to its next wait and answers that wait, or null when it has ended. Routines inside it are
/// driven from this loop rather than from each other, so any number of them can end at once without deepening the
/// stack.
const Wait* Step(RoutineState& state) {
    state.begun = true;
    state.stepping = true;
    const Wait* wait = nullptr;
    while (state.frame && !state.stopped && !wait) {
        if (state.inner) {
            wait = Step(*state.inner);
            if (!wait) state.error = std::exchange(state.inner, nullptr)->error;
            continue;
        }
        state.frame.resume();
        if (state.frame.done()) break;
        if (!state.inner) wait = &state.wait;
    }
    state.stepping = false;
    if (wait && !state.stopped) return wait;
    state.Finish();
    return nullptr;
}

struct Entry {
    std::shared_ptr<RoutineState> state;
    ObjectId host;
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    double deadline = 0;
    int64_t waitFrame = 0;  ///< in which the wait began
    int64_t waitPass = 0;
};

std::vector<std::shared_ptr<Entry>> entries;
int64_t pass = 0;

void Advance(Entry& entry, const Object& host) {
    const Wait* wait = Step(*entry.state);
    if (entry.state->error) Log::Guarded(host, [&] { std::rethrow_exception(entry.state->error); });
    if (!wait) return;
    entry.waitKind = wait->kind;
    entry.deadline = (wait->kind == Wait::Kind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow()) + wait->seconds;
    entry.waitFrame = Time::FrameCount();
    entry.waitPass = pass;
}

bool IsDue(const Entry& entry, RoutineScheduler::Phase phase) {
    using Phase = RoutineScheduler::Phase;
    if (!entry.state->IsRunning() || entry.waitPass == pass) return false;
    const bool laterFrame = phase == Phase::Frame && Time::FrameCount() > entry.waitFrame;
    switch (entry.waitKind) {
        case Wait::Kind::NextFrame: return laterFrame;
        case Wait::Kind::GameTime: return laterFrame && Time::PreciseNow() + kTimeTolerance >= entry.deadline;
        case Wait::Kind::RealTime: return laterFrame && Time::PreciseRealNow() + kTimeTolerance >= entry.deadline;
        case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
        case Wait::Kind::PhysicsStep: return phase == Phase::PhysicsStep;
    }
    return false;
}

}  // namespace

bool Routine::IsRunning() const {
    return state && state->IsRunning();
}

void Routine::Stop() const {
    // The routine's own locals may hold the last reference to it.
    const auto stopping = state;
    if (!stopping) return;
    stopping->stopped = true;
    if (!stopping->stepping) stopping->Finish();
}

void Routine::RunToEnd() const {
    const auto running = state;
    if (!running) return;
    if (running->begun) throw std::logic_error("The routine has begun already.");
    while (Step(*running)) {
    }
    if (running->error) std::rethrow_exception(running->error);
}

Routine Routine::promise_type::get_return_object() {
    auto shared = std::make_shared<RoutineState>(std::coroutine_handle<promise_type>::from_promise(*this));
    state = shared.get();
    return Routine(std::move(shared));
}

void Routine::promise_type::unhandled_exception() {
    state->error = std::current_exception();
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(Wait wait) {
    state->wait = wait;
    return {{}, state};
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(const Routine& other) {
    const bool fresh = other.state && !other.state->begun;
    state->inner = fresh ? other.state : WaitUntil([other] { return !other.IsRunning(); }).state;
    return {{}, state};
}

void Routine::promise_type::Resumption::await_resume() const {
    if (state->error) std::rethrow_exception(std::exchange(state->error, nullptr));
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

void RoutineScheduler::Start(const Routine& routine, const Object& host) {
    if (!routine.state || routine.state->begun) throw std::logic_error("Only a new routine can be started.");
    const auto entry = std::make_shared<Entry>(Entry{routine.state, host.Id()});
    entries.push_back(entry);
    Advance(*entry, host);
}

void RoutineScheduler::StopAll(const Object& host) {
    // By index: destroying a routine's locals may start other routines.
    for (size_t i = 0; i < entries.size(); ++i) {  // NOLINT(modernize-loop-convert): entries grows meanwhile
        if (entries[i]->host == host.Id()) Routine(entries[i]->state).Stop();
    }
}

void RoutineScheduler::Run(Phase phase) {
    ++pass;
    for (size_t i = 0; i < entries.size(); ++i) {  // NOLINT(modernize-loop-convert): a step may start routines
        const auto entry = entries[i];
        const Object* host = ObjectTable::Find(entry->host);
        if (host && IsDue(*entry, phase)) Advance(*entry, *host);
    }
    std::erase_if(entries, [](const auto& entry) { return !entry->state->IsRunning(); });
}

}  // namespace vantrel
