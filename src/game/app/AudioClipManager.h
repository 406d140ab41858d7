#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vantrel {

/// The authored list of the clips that can be played by name.
class AudioClipManager : public Object {
public:
    static constexpr std::string_view kResourceName = "AudioClipManager";

    /// The resource, with its names read afresh from `clips`; none when there is no such resource.
    static Handle<AudioClipManager> Instance();

    /// None for a name that is not in the list. Of several clips with one name, the first holds.
    Handle<AudioClip> GetAudioClip(std::string_view id) const;

    std::vector<Handle<AudioClip>> clips;  ///< empty entries are skipped

private:
    std::map<std::string, Handle<AudioClip>, std::less<>> clipData;
};

}  // namespace vantrel
