/*
 * Adds trigger, clip and state helpers to Animator, most of them a single query or call. The
 * coroutine at the end combines them: it starts a state, then asks once a frame whether the state
 * has played through.
 */
#include "common/AnimatorExtensions.h"

#include "engine/math/Random.h"

namespace vantrel::Extensions {

float RandomExtensions::Range01() {
    return Random::Value();
}

void ResetAllTriggers(Animator& animator) {
    // Parameters of other types keep their values.
    for (const AnimatorController::Parameter& parameter : animator.Controller()->parameters) {
        if (parameter.type == AnimatorController::Parameter::Type::Trigger) animator.ResetTrigger(parameter.name);
    }
}

void SetTriggerAndResetOthers(Animator& animator, std::string_view triggerName) {
    ResetAllTriggers(animator);
    // Set after the reset, which would clear it too.
    animator.SetTrigger(triggerName);
}

Handle<AnimationClip> GetAnimationClip(const Animator& animator, std::string_view clipName) {
    for (const Handle<AnimationClip>& clip : animator.Controller()->Clips()) {
        if (clip->Name() == clipName) return clip;
    }
    return nullptr;
}

std::string GetCurrentAnimationClipName(const Animator& animator, int layer) {
    return animator.CurrentClip(layer)->Name();
}

bool CurrentStateIsState(const Animator& animator, std::string_view stateName, int layer) {
    return animator.IsInState(stateName, layer);
}

bool IsPlayingAnAnimation(const Animator& animator, int layer) {
    // The time counts passes, so a looping state at 1.3 no longer counts as playing.
    return animator.NormalizedTime(layer) < 1 || animator.IsInTransition(layer);
}

Routine PlayAnimationFromStartAndWaitForCompletionCoroutine(Handle<Animator> animator, std::string stateName,
                                                            int layer) {
    PlayAnimationFromStart(*animator, stateName, layer);
    // Applies the Play without letting time pass, so that the loop does not judge by the state
    // before it.
    animator->Update(0);
    while (!CurrentStateIsState(*animator, stateName, layer) || IsPlayingAnAnimation(*animator, layer))
        co_await NextFrame();
}

}  // namespace vantrel::Extensions
