#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace vantrel {

class Car;
struct AudioClipSettings;
struct ContactPoint;

/// The splashes, crashes and scraping of the car on or above its object.
class CarAudio : public Component {
public:
    Handle<AudioClip> splashClip;               ///< on entering water or snow
    std::vector<Handle<AudioClip>> crashClips;  ///< one is drawn for each contact of an impact
    Handle<AudioSource> scrapeSource;           ///< loops and plays from the start; only its volume and pitch are set
    float maxScrapeVolume = 0;
    float minScrapePitch = 0;  ///< at rest
    float maxScrapePitch = 0;  ///< at full speed

private:
    void OnWake() override;
    void OnFrame() override;

    void OnSplash();
    void OnImpact(const ContactPoint& contact);
    void OnScrape();

    bool IsSubmerged() const;
    void PlayHere(const Handle<AudioClip>& clip, const AudioClipSettings& settings) const;

    Handle<Car> car;
    bool isScraping = true;  ///< a scrape was reported since the last frame
    float targetScrapeVolume = 0;
    float scrapeVolumeVel = 0;
};

}  // namespace vantrel
