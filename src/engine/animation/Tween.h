/// Tweens, which move a value over game time, and sequences of them:
///
///     Tween::To(group, &CanvasGroup::alpha, 0.0f, 0.5f).SetEase(Ease::InSine).OnComplete(close);
///
/// A tween belongs to the engine and runs from the frame in which it is made, after that frame's routines.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/math/Easing.h"
#include "engine/math/Math.h"

namespace vantrel {

class TweenState;

/// A shared reference to a tween, or to none. Dropping it leaves the tween running; settings made on none are ignored.
class Tween {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    static constexpr int kEndless = -1;

    Tween() = default;
    /// An instantiated copy of a component refers to none of the original's tweens.
    Tween(const Tween& other) : state(CloneMap::IsActive() ? nullptr : other.state) {}
    Tween(Tween&&) noexcept = default;
    Tween& operator=(const Tween&) = default;
    Tween& operator=(Tween&&) noexcept = default;
    ~Tween() = default;

    /// Moves a value of `target` to `end`, from what `get(target)` reads at the tween's first step, through
    /// `set(target, value)`. The tween is killed when its target is destroyed.
    template <std::derived_from<Object> Target, class Get, class Set, class Value>
    static Tween To(Target& target, Get get, Set set, const Value& end, float seconds) {
        return Start(target, seconds, [&target, get, set, end]() -> Motion {
            return [&target, set, start = Value(std::invoke(get, target)), end](float progress) {
                std::invoke(set, target, progress == 1 ? end : Interpolate(start, end, progress));
            };
        });
    }

    template <std::derived_from<Object> Target, class Value>
    static Tween To(Target& target, Value Target::*field, const std::type_identity_t<Value>& end, float seconds) {
        const auto set = [field](Target& object, const Value& value) { object.*field = value; };
        return To(target, field, set, end, seconds);
    }

    /// On a sequence, it sets the ease of the steps that it has so far.
    const Tween& SetEase(Ease ease) const;
    /// How often it plays, each time from its first start value: at least once, or `kEndless`.
    const Tween& SetLoops(int count) const;
    /// Adds a callback for when the last loop has ended. A killed tween calls none.
    const Tween& OnComplete(std::function<void()> callback) const;

    /// Neither complete nor killed.
    bool IsActive() const;
    bool IsComplete() const;
    /// Leaves the value as it is now.
    void Kill() const;
    /// Ends once the tween is no longer active.
    Routine WaitForCompletion() const;

    /// Steps every tween. What one throws is logged and kills it. For the animation system only.
    static void AdvanceAll(float deltaTime);

protected:
    explicit Tween(std::shared_ptr<TweenState> newState);

private:
    friend class Sequence;
    friend class ValueTweenState;

    /// Shows the value at an eased progress, which may overshoot 0..1.
    using Motion = std::function<void(float progress)>;

    static Tween Start(const Object& target, float seconds, std::function<Motion()> begin);

    template <class Value>
    static Value Interpolate(const Value& start, const Value& end, float progress) {
        return LerpUnclamped(start, end, progress);
    }
    static Quat Interpolate(const Quat& start, const Quat& end, float progress) {
        return glm::slerp(start, end, progress);
    }

    std::shared_ptr<TweenState> state;
};

/// Plays tweens one after another; time that one has left over in a frame goes to the next. It is killed along with any
/// of its steps.
class Sequence : public Tween {
public:
    Sequence() = default;

    static Sequence Create();

    /// Takes a tween over as the last step. Throws std::logic_error unless both are new and part of no sequence.
    const Sequence& Append(const Tween& step) const;

private:
    using Tween::Tween;
};

}  // namespace vantrel
