/*
 * Rebuilds the index from clip name to clip each time the instance is requested, and answers
 * lookups from that index.
 */
#include "game/app/AudioClipManager.h"

#include "engine/core/Resources.h"

namespace vantrel {

Handle<AudioClipManager> AudioClipManager::Instance() {
    Handle<AudioClipManager> instance = Resources::Load<AudioClipManager>(kResourceName);
    if (!instance) return nullptr;

    instance->clipData.clear();
    for (const Handle<AudioClip>& clip : instance->clips) {
        // try_emplace leaves an existing key alone, which is what lets the earlier of two equal
        // names win.
        if (clip) instance->clipData.try_emplace(clip->Name(), clip);
    }
    return instance;
}

Handle<AudioClip> AudioClipManager::GetAudioClip(std::string_view id) const {
    const auto found = clipData.find(id);
    return found == clipData.end() ? nullptr : found->second;
}

}  // namespace vantrel
