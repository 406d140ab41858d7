/*
 * Both overloads read a duration and a rotation from the template, then leave the spawning and the
 * timed destruction to InstantiateAndDestroyAfterSeconds. The template is dereferenced at once, so
 * it must not be null.
 */
#include "common/TimingExtensions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/UIParticle.h"

namespace vantrel::Extensions {

Handle<ParticleSystem> InstantiateParticleSystemAndDestroyAfterDone(Component& host,
                                                                    const Handle<ParticleSystem>& original,
                                                                    const Vec3& position,
                                                                    const Handle<Transform>& parent) {
    return InstantiateAndDestroyAfterSeconds(host, original, position, original->transform().Rotation(), parent,
                                             original->duration);
}

Handle<UIParticle> InstantiateParticleSystemAndDestroyAfterDone(Component& host, const Handle<UIParticle>& original,
                                                                const Vec3& position, const Handle<Transform>& parent) {
    // The first system sets the time for the whole instance, so there must be one: with systems of
    // 2 and 5 seconds, everything goes after 2.
    const float duration = original->Particles().at(0)->duration;
    return InstantiateAndDestroyAfterSeconds(host, original, position, original->transform().Rotation(), parent,
                                             duration);
}

}  // namespace vantrel::Extensions
