/// Playing an animator's states, and asking after them. A state is given by its name or by `Animator::StringToHash` of
/// it. What the animator does not have throws, as it does there.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"

namespace vantrel::Extensions {

namespace RandomExtensions {

/// 0..1, both ends included.
float Range01();

}  // namespace RandomExtensions

template <class NameOrHash>
void PlayAnimationFromNormalizedTime(Animator& animator, const NameOrHash& state, float normalizedTime, int layer = 0) {
    animator.Play(state, layer, normalizedTime);
}

template <class NameOrHash>
void PlayAnimationFromStart(Animator& animator, const NameOrHash& state, int layer = 0) {
    PlayAnimationFromNormalizedTime(animator, state, 0, layer);
}

template <class NameOrHash>
void PlayAnimationFromRandomNormalizedTime(Animator& animator, const NameOrHash& state, int layer = 0) {
    PlayAnimationFromNormalizedTime(animator, state, RandomExtensions::Range01(), layer);
}

void ResetAllTriggers(Animator& animator);
void SetTriggerAndResetOthers(Animator& animator, std::string_view triggerName);

/// The controller's first clip of exactly that name, or none.
Handle<AnimationClip> GetAnimationClip(const Animator& animator, std::string_view clipName);
/// Throws DeadHandleError when the layer's state has no clip.
std::string GetCurrentAnimationClipName(const Animator& animator, int layer = 0);

bool CurrentStateIsState(const Animator& animator, std::string_view stateName, int layer = 0);
/// Whether the layer is in its state's first pass or in a transition.
bool IsPlayingAnAnimation(const Animator& animator, int layer = 0);

/// Returned unstarted. It ends when the layer rests in the state after its first pass, and so never if the state hands
/// over to another before that.
Routine PlayAnimationFromStartAndWaitForCompletionCoroutine(Handle<Animator> animator, std::string stateName,
                                                            int layer = 0);

}  // namespace vantrel::Extensions
