/*
 * Moves a screen between shown and hidden and keeps the registry through which screens are found
 * by type. Show and Hide both go through ShowHide, which either starts the Transition routine or
 * finishes at once; both ways end in CompleteShowHide. m_IsShow changes at the start of a move, so
 * it gives the direction and not whether the move is over.
 */
#include "game/screens/Viewport.h"

#include <map>
#include <stdexcept>
#include <typeindex>

#include "engine/core/Hooks.h"

namespace vantrel {
namespace {

constexpr float kMinFadeRange = 0.0001f;

std::map<std::type_index, Handle<Viewport>> viewports;

const StartupHook resetViewports(Viewport::ResetStatics);

}  // namespace

Handle<Viewport> Viewport::Find(const std::type_info& type) {
    const auto entry = viewports.find(type);
    return entry == viewports.end() ? nullptr : entry->second;
}

Handle<Viewport> Viewport::Get(const std::type_info& type) {
    Handle<Viewport> screen = Find(type);
    if (!screen) throw std::out_of_range(fmt::format("No {} is registered.", TypeName(type)));
    return screen;
}

void Viewport::ResetStatics() {
    viewports.clear();
}

void Viewport::OnWake() {
    // typeid of the object gives its concrete class, so there is one entry per screen type and a
    // later instance replaces an earlier one.
    viewports[typeid(*this)] = this;
    if (m_VisibleAtStart) return;
    // Hide ignores a screen that is not marked as shown. A duration of 0 takes the instant path,
    // hooks included.
    m_IsShow = true;
    Hide(0);
}

void Viewport::OnDestroy() {
    transition.Stop();
    viewports.erase(typeid(*this));
}

Handle<CanvasGroup> Viewport::CanvasGroup() {
    if (!m_CanvasGroup) m_CanvasGroup = GetComponent<vantrel::CanvasGroup>();
    return m_CanvasGroup;
}

void Viewport::Show(float duration, Callback onComplete) {
    if (m_IsShow) return;
    object().SetActive(true);
    ShowHide(true, duration, std::move(onComplete));
}

void Viewport::Hide(float duration, Callback onComplete) {
    if (m_IsShow) ShowHide(false, duration, std::move(onComplete));
}

void Viewport::ShowHide(bool on, float duration, Callback onComplete) {
    CanvasGroup()->interactable = on;
    CanvasGroup()->blocksRaycasts = on;
    std::exchange(transition, {}).Stop();
    m_IsShow = on;
    on ? OnStartShow() : OnStartHide();

    // An infinite duration would never let the routine end, so it completes at once, as do zero,
    // negative and NaN.
    if (ShouldAnimate && duration > 0 && std::isfinite(duration)) {
        transition = StartRoutine(Transition(on, duration, std::move(onComplete)));
    } else {
        CompleteShowHide(on, onComplete);
    }
}

Routine Viewport::Transition(bool on, float duration, Callback onComplete) {
    for (float elapsed = 0; elapsed < duration;) {
        // The last step can overshoot: at 0.2 s a frame, a 0.3 s transition ends on 0.4 / 0.3.
        // CompleteShowHide then sets the exact end value.
        elapsed += Time::Delta();
        const float eased = Evaluate(ease, elapsed / duration);
        ApplyValue(on, on ? eased : 1 - eased);
        co_await NextFrame();
    }
    // Cleared first, so that a hook or callback that calls Show or Hide does not stop the very
    // routine it is running in.
    transition = {};
    CompleteShowHide(on, onComplete);
}

void Viewport::ApplyValue(bool on, float value) {
    const float away = 1 - value;
    const float fadeRange = transitionFadeRange > kMinFadeRange ? transitionFadeRange : kMinFadeRange;
    // With a range of 0.75 the alpha is 0 up to a value of 0.25, 0.5 at 0.625 and 1 at 1.
    CanvasGroup()->alpha = Clamp01(1 - away / fadeRange);
    if (!main) return;

    switch (transitionType) {
        case TransitionType::Scale:
            // With a delta of 0.25 a screen grows from 0.75 to 1 as it appears, and on from 1 to
            // 1.25 as it leaves.
            main->SetLocalScale(Vec3(1 + (on ? -away : away) * mainTransitionScaleDelta));
            break;
        case TransitionType::Slide: {
            // Both offsets get the same shift, which keeps the width while the content moves to or
            // from the left. They end at 0 when shown, so main has to be laid out with zero
            // horizontal offsets.
            const float shift = -away * main->Size().x;
            main->SetOffsetMin({shift, main->OffsetMin().y});
            main->SetOffsetMax({shift, main->OffsetMax().y});
            break;
        }
    }
}

void Viewport::CompleteShowHide(bool on, const Callback& onComplete) {
    const Handle<Viewport> self = this;
    ApplyValue(on, on ? 1 : 0);
    on ? OnEndShow() : OnEndHide();
    if (onComplete) onComplete();
    // The hook or the callback may have destroyed the screen, or sent it the other way.
    if (self && m_IsShow == on) object().SetActive(on);
}

}  // namespace vantrel
