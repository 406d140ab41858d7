/*
 * Applies a clip's tracks to a tree of transforms, and saves and restores what they move. Sample
 * evaluates three curves a track and Blend mixes the result into the transform's present value, so
 * at a weight below 1 the outcome depends on what was posed before. A captured pose is matched to
 * the tracks by index alone, so their order must not change between capture and restore.
 */
#include "engine/animation/AnimationClip.h"

namespace vantrel {
namespace {

using Channel = AnimationClip::Channel;

Handle<Transform> Resolve(Transform& root, const std::string& path) {
    return path.empty() ? Handle(&root) : root.Find(path);
}

Vec3 Read(const Transform& transform, Channel channel) {
    if (channel == Channel::LocalPosition) return transform.LocalPosition();
    return channel == Channel::LocalScale ? transform.LocalScale() : transform.LocalEulerAngles();
}

void Blend(Transform& transform, Channel channel, const Vec3& value, float weight) {
    switch (channel) {
        case Channel::LocalPosition:
            return transform.SetLocalPosition(glm::mix(transform.LocalPosition(), value, weight));
        case Channel::LocalScale: return transform.SetLocalScale(glm::mix(transform.LocalScale(), value, weight));
        case Channel::LocalEulerAngles:
            // Rotations turn by slerp, as mixing Euler angles one by one could swing off the
            // direct path.
            return transform.SetLocalRotation(Slerp(transform.LocalRotation(), Euler(value), weight));
    }
}

}  // namespace

void AnimationClip::Sample(Transform& root, float normalizedTime, float weight) const {
    // At length 2 s, a time of 1.25 samples 0.5 s when looping and 2 s otherwise.
    const float time = (looping ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime)) * length;
    for (const auto& [path, channel, curves] : tracks) {
        if (const Handle<Transform> target = Resolve(root, path))
            Blend(*target, channel, {curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time)},
                  weight);
    }
}

std::vector<Vec3> AnimationClip::CapturePose(Transform& root) const {
    std::vector<Vec3> pose;
    for (const Track& track : tracks) {
        const Handle<Transform> target = Resolve(root, track.path);
        // A missing target still takes a place, which keeps the pose's indices in step with the
        // tracks.
        pose.push_back(target ? Read(*target, track.channel) : kZero);
    }
    return pose;
}

void AnimationClip::RestorePose(Transform& root, std::span<const Vec3> pose) const {
    for (size_t i = 0; i < std::min(tracks.size(), pose.size()); ++i) {
        if (const Handle<Transform> target = Resolve(root, tracks[i].path))
            Blend(*target, tracks[i].channel, pose[i], 1);
    }
}

}  // namespace vantrel
