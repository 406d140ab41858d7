/// The base of every screen: a registry by type, and timed transitions in and out.
#pragma once

#include <functional>
#include <typeinfo>

#include "engine/math/Easing.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace vantrel {

/// Sits on a screen's root object, which also carries a CanvasGroup. A hidden screen's object is inactive.
class Viewport : public Component {
public:
    enum class TransitionType { Scale, Slide };
    using Callback = std::function<void()>;

    static constexpr float kDefaultDuration = 0.3f;  ///< s

    Ease ease = Ease::InOutCubic;
    bool ShouldAnimate = true;               ///< off makes every transition instant
    Handle<RectTransform> main;              ///< the content that is scaled or slid; none only fades
    float mainTransitionScaleDelta = 0.25f;  ///< how far from 1 the scale is at the hidden end
    float transitionFadeRange = 0.75f;       ///< the part of the transition, at its shown end, that fades
    TransitionType transitionType = TransitionType::Scale;
    bool m_VisibleAtStart = false;

    /// The screen of a concrete type. Throws std::out_of_range if no loaded scene has one.
    template <class T>
    static Handle<T> GetViewport() {
        return Get(typeid(T)).template As<T>();
    }
    /// The same, or nothing.
    template <class T>
    static Handle<T> FindViewport() {
        return Find(typeid(T)).template As<T>();
    }

    /// Empties the registry.
    static void ResetStatics();

    /// Ignored, callback and all, if the screen is shown already. Interrupting a transition drops its callback too.
    void Show(float duration = kDefaultDuration, Callback onComplete = {});
    /// The counterpart of Show; deactivates the object at the end.
    void Hide(float duration = kDefaultDuration, Callback onComplete = {});
    /// True from the start of a Show until the start of the next Hide.
    bool IsShow() const { return m_IsShow; }

    Handle<vantrel::CanvasGroup> CanvasGroup();

protected:
    virtual void OnStartHide() {}
    virtual void OnEndHide() {}
    virtual void OnStartShow() {}
    virtual void OnEndShow() {}

    /// Overrides of these two must call them.
    void OnWake() override;
    void OnDestroy() override;

private:
    static Handle<Viewport> Find(const std::type_info& type);
    static Handle<Viewport> Get(const std::type_info& type);

    void ShowHide(bool on, float duration, Callback onComplete);
    Routine Transition(bool on, float duration, Callback onComplete);
    /// `value` runs from 0, hidden, to 1, shown.
    void ApplyValue(bool on, float value);
    void CompleteShowHide(bool on, const Callback& onComplete);

    bool m_IsShow = true;
    Routine transition;
    Handle<vantrel::CanvasGroup> m_CanvasGroup;
};

}  // namespace vantrel
