/*
 * Plays an AnimatorController: each layer has a playback with a current state and, during a
 * transition, a cross-fade to the next. SetController sizes the playbacks and parameter values
 * that the other methods index, so it comes first. Update then moves each layer's time, opens or
 * ends a fade, and poses the tree from the result.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/EnabledSet.h"

namespace vantrel {
namespace {

using State = AnimatorController::State;

constexpr float kMinPassSeconds = 1e-4f;

// A state without a clip counts one second as a pass, so exit times work there too. The minimum
// keeps a clip of no length from dividing by zero in Advance.
float PassSeconds(const State& state) {
    return state.clip ? std::max(state.clip->length, kMinPassSeconds) : 1;
}

bool AnswersTo(const AnimatorController::Layer& layer, const State& state, int hash) {
    // A state "Run" in layer "Base" answers to the hash of "Run" and of "Base.Run".
    return Animator::StringToHash(state.name) == hash || Animator::StringToHash(layer.name + "." + state.name) == hash;
}

/// `label` names the state in the error.
size_t FindState(const AnimatorController::Layer& layer, int hash, std::string_view label) {
    const auto found = std::ranges::find_if(layer.states, [&](const State& s) { return AnswersTo(layer, s, hash); });
    if (found == layer.states.end())
        throw std::invalid_argument(fmt::format("The animator's layer '{}' has no state '{}'.", layer.name, label));
    return found - layer.states.begin();
}

size_t FindState(const AnimatorController::Layer& layer, std::string_view name) {
    return FindState(layer, Animator::StringToHash(name), name);
}

}  // namespace

// FNV-1a.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261U;
    // The unsigned product wraps by definition, and the cast to a byte gives the same hash whether
    // char is signed or not.
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
    return static_cast<int>(hash);
}

void Animator::SetController(const Handle<AnimatorController>& newController) {
    // Checked before any member changes, so a refused controller leaves the old one in force.
    if (newController && std::ranges::any_of(newController->layers, [](const Layer& l) { return l.states.empty(); }))
        throw std::invalid_argument("Every layer of an animator needs a state.");
    controller = newController;
    playbacks.assign(controller ? controller->layers.size() : 0, {});
    values.assign(controller ? controller->parameters.size() : 0, false);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const size_t index = LayerIndex(layer);
    // Replaces the whole playback, which also drops a running fade. An unknown state throws before
    // the assignment and changes nothing.
    playbacks[index] = {{FindState(controller->layers[index], stateName), normalizedTime}};
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const size_t index = LayerIndex(layer);
    playbacks[index] = {{FindState(controller->layers[index], stateHash, std::to_string(stateHash)), normalizedTime}};
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    const size_t index = LayerIndex(layer);
    const Layer& authored = controller->layers[index];
    // During a fade this still answers for the state being left, until Advance makes the next one
    // current.
    return AnswersTo(authored, authored.states.at(playbacks[index].current.state), StringToHash(stateName));
}

float Animator::NormalizedTime(int layer) const {
    return static_cast<float>(playbacks[LayerIndex(layer)].current.normalizedTime);
}

Handle<AnimationClip> Animator::CurrentClip(int layer) const {
    const size_t index = LayerIndex(layer);
    return controller->layers[index].states.at(playbacks[index].current.state).clip;
}

bool Animator::IsInTransition(int layer) const {
    return playbacks[LayerIndex(layer)].fade.has_value();
}

void Animator::Update(float deltaTime) {
    const std::vector<Layer>& layers = controller->layers;
    for (size_t i = 0; i < playbacks.size(); ++i) {
        Advance(layers.at(i), playbacks[i], deltaTime);
        Pose(layers[i], playbacks[i]);
    }
}

void Animator::OnEnable() {
    EnabledSet<Animator>::Add(this);
}

void Animator::OnDisable() {
    EnabledSet<Animator>::Remove(this);
}

size_t Animator::LayerIndex(int layer) const {
    if (layer < 0 || std::cmp_greater_equal(layer, std::min(playbacks.size(), controller->layers.size())))
        throw std::out_of_range(fmt::format("The animator has no layer {}.", layer));
    return static_cast<size_t>(layer);
}

size_t Animator::ParameterIndex(std::string_view parameter) const {
    const auto& parameters = controller->parameters;
    const auto found = std::ranges::find(parameters, parameter, &AnimatorController::Parameter::name);
    if (found == parameters.end())
        throw std::invalid_argument(fmt::format("The animator has no parameter '{}'.", parameter));
    return found - parameters.begin();
}

void Animator::Advance(const Layer& layer, LayerPlayback& playback, float deltaTime) {
    auto& [current, fade] = playback;
    const State& state = layer.states.at(current.state);
    current.normalizedTime += deltaTime / PassSeconds(state);
    // A running fade keeps both playheads moving and tests no transitions. Without one, the first
    // open transition in authored order is taken.
    if (fade) {
        fade->next.normalizedTime += deltaTime / PassSeconds(layer.states.at(fade->next.state));
        fade->elapsed += deltaTime;
    } else {
        const auto open =
            std::ranges::find_if(state.transitions, [&](const auto& t) { return IsOpen(t, playback.current); });
        if (open != state.transitions.end()) fade = Take(layer, *open);
    }
    // A fade of zero seconds ends here in the frame that opened it, before Pose would divide by
    // its length.
    if (fade && static_cast<float>(fade->elapsed) >= fade->seconds) playback = {fade->next};
}

bool Animator::IsOpen(const Transition& transition, const Playhead& playhead) const {
    // Time is counted in passes and not wrapped: an exit time of 1.5 is reached halfway through
    // the second pass and stays reached.
    if (transition.exitTime && static_cast<float>(playhead.normalizedTime) < *transition.exitTime) return false;
    return std::ranges::all_of(transition.conditions,
                               [&](const auto& condition) { return GetBool(condition.parameter) == condition.value; });
}

Animator::CrossFade Animator::Take(const Layer& layer, const Transition& transition) {
    CrossFade fade{.next = {FindState(layer, transition.target)}, .seconds = transition.seconds};
    if (const Handle<AnimationClip>& clip = layer.states[fade.next.state].clip)
        fade.startPose = clip->CapturePose(transform());
    // Triggers are used up only by the transition taken; plain bools keep their value.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const size_t index = ParameterIndex(condition.parameter);
        if (controller->parameters[index].type == AnimatorController::Parameter::Type::Trigger) values[index] = false;
    }
    return fade;
}

void Animator::Pose(const Layer& layer, const LayerPlayback& playback) {
    const auto& [current, fade] = playback;
    const Handle<AnimationClip> currentClip = layer.states[current.state].clip;
    const Handle<AnimationClip> nextClip = fade ? layer.states[fade->next.state].clip : nullptr;
    // The next clip blends from whatever the transforms hold, so what it moves first goes back to
    // where the fade began. Otherwise each frame would start from the last mix: from 0 towards 10
    // at a steady weight of 0.5, a value would reach 5 and then 7.5. The current clip follows and
    // overrides what it moves itself.
    if (nextClip) nextClip->RestorePose(transform(), fade->startPose);
    if (currentClip) currentClip->Sample(transform(), static_cast<float>(current.normalizedTime));
    if (nextClip) {
        // After 0.1 s of a 0.4 s fade the weight is 0.25.
        nextClip->Sample(transform(), static_cast<float>(fade->next.normalizedTime),
                         static_cast<float>(fade->elapsed / fade->seconds));
    }
}

}  // namespace vantrel
