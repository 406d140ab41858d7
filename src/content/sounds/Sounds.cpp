/*
 * Turns the synthesiser's recipes into clips and wires the sources that play them onto cameras,
 * cars, wheels, slingshots and jets. Clips are found by name in one shared list, so a misspelt
 * name throws as soon as the wiring code asks for it, not when the sound is due. Driven loops
 * start at volume zero, and the component that receives such a source is given its volume and
 * pitch limits in the same place. Sources are routed to one shared mixer, the same one that the
 * audio manager holds.
 */
#include "content/sounds/Sounds.h"

#include <atomic>
#include <cmath>

#include "content/sounds/Recipes.h"
#include "dorvan/cache/LevelAssets.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Jobs.h"
#include "engine/core/Resources.h"
#include "game/app/AudioClipManager.h"
#include "game/app/AudioManager.h"
#include "game/car/CarWheel.h"
#include "game/effects/CameraAudio.h"
#include "game/effects/CarAudio.h"
#include "game/effects/JetAudio.h"
#include "game/effects/RandomStartAudio.h"
#include "game/slingshot/Slingshot.h"

namespace vantrel::Sounds {
namespace {

using Synth::Recipe;

Handle<AudioClip> CreateClip(const Recipe& recipe, std::vector<float> samples) {
    return Create<AudioClip>(std::string(recipe.name), std::move(samples), Synth::kSampleRate);
}

Handle<AudioClipManager> BuildClipList() {
    std::vector<Recipe> recipes;
    for (const auto group : {Synth::InterfaceRecipes(), Synth::CelebrationRecipes(), Synth::VehicleRecipes()}) {
        recipes.insert(recipes.end(), group.begin(), group.end());
    }
    // Sized before the jobs start, so that each job writes an element of its own and the outer
    // vector never reallocates under them. The results line up with the recipes whatever order the
    // jobs end in.
    std::vector<std::vector<float>> samples(recipes.size());
    Jobs::ParallelFor(recipes.size(), 1, [&](size_t i) { samples[i] = recipes[i].Render(); });

    Handle<AudioClipManager> list = Create<AudioClipManager>();
    // Relies on the jobs having finished, since it moves their samples out. The clips keep the
    // order of the recipes.
    for (size_t i = 0; i < recipes.size(); ++i) list->clips.push_back(CreateClip(recipes[i], std::move(samples[i])));
    return list;
}

Handle<AudioClipManager> ClipList() {
    // Requested first for its effect of having the list built; the handle that callers get comes
    // from Instance.
    Resources::Shared<AudioClipManager>(AudioClipManager::kResourceName, BuildClipList);
    return AudioClipManager::Instance();
}

Handle<AudioClip> Clip(std::string_view name) {
    Handle<AudioClip> clip = ClipList()->GetAudioClip(name);
    if (!clip) throw std::invalid_argument(fmt::format("There is no clip named '{}'.", name));
    return clip;
}

Handle<AudioClip> AmbienceClip(std::string_view sceneName, const Recipe* ambience) {
    // Refused here because the lambda below dereferences the pointer.
    if (!ambience) throw std::invalid_argument(fmt::format("'{}' has no ambience.", sceneName));
    return Dorvan::LevelAssets::Shared<AudioClip>(sceneName, "Ambience",
                                                  [&] { return CreateClip(*ambience, ambience->Render()); });
}

Handle<AudioMixer> MasterMixer() {
    return Resources::Shared<AudioMixer>("Sounds/Master", Create<AudioMixer>);
}

/// A source that the sound switch silences.
Handle<AudioSource> AddSource(const Handle<SceneObject>& object, const Handle<AudioClip>& clip, bool spatial) {
    // The initialiser captures its arguments by reference, so it relies on AddComponent running it
    // before returning.
    return object->AddComponent<AudioSource>([&](AudioSource& source) {
        source.clip = clip;
        source.output = MasterMixer();
        source.spatial = spatial;
    });
}

/// A loop on a child of its own, silent until the component that drives it raises its volume.
Handle<AudioSource> AddDrivenLoop(const Handle<SceneObject>& parent, const std::string& clipName, bool spatial) {
    Handle<AudioSource> source = AddSource(SceneObject::Create(clipName, parent), Clip(clipName), spatial);
    source->loop = true;
    source->volume = 0;
    return source;
}

// Hands back the source it was given, so that it can be wrapped around the call that makes the
// loop.
Handle<AudioSource> KeptPlaying(Handle<AudioSource> loop) {
    loop->object().AddComponent<RandomStartAudio>();
    return loop;
}

/// Where the loop of the next jet starts: a golden section of the loop on from the one before. The rockets of a set are
/// made one after another and light together, so however many a set holds, no two of them roar in step and add up.
float NextJetStart(float loopLength) {
    constexpr float kGoldenSection = 0.618034f;
    // Counts the jets of the whole program, on any thread, and does not start again with a new
    // scene. For a loop of 2 s the first four starts are 0, 1.236, 0.472 and 1.708 s.
    static std::atomic<int> jets = 0;
    return loopLength * std::fmod(kGoldenSection * static_cast<float>(jets++), 1.0f);
}

// The name is part of the resource key, so different templates need different names. The source is
// left without a clip.
Handle<AudioSource> OneShotTemplate(const std::string& name, bool spatial) {
    return Resources::Shared<AudioSource>(
        "Sounds/" + name, [&] { return AddSource(SceneObject::CreateTemplate(name), nullptr, spatial); });
}

}  // namespace

Handle<AudioClip> ButtonDown() {
    return Clip("button down");
}

Handle<AudioClip> ButtonUp() {
    return Clip("button up");
}

Handle<AudioClip> Intro() {
    return Clip("intro");
}

Handle<AudioClip> FlagPlant() {
    return Clip("flag plant");
}

Handle<AudioManager> AddAudioManager() {
    // Called for its effect alone: the clip list is requested before the manager is created.
    ClipList();
    return SceneObject::Create("AudioManager")->AddComponent<AudioManager>([](AudioManager& manager) {
        manager.masterMixer = MasterMixer();
        manager.sourcePrefab = OneShotTemplate("Sound", false);
        manager.spatialSourcePrefab = OneShotTemplate("Spatial sound", true);
    });
}

Handle<AudioSource> AddAmbience(std::string_view sceneName, const Recipe* ambience) {
    // Fetched before the object is made, so that a missing recipe throws without leaving an empty
    // object in the scene.
    const Handle<AudioClip> clip = AmbienceClip(sceneName, ambience);
    const Handle<AudioSource> source = AddSource(SceneObject::Create("Ambience"), clip, false);
    // Unlike a driven loop, this one keeps the volume its source was created with.
    source->loop = true;
    return KeptPlaying(source);
}

void AddToCamera(const Handle<SceneObject>& camera) {
    camera->AddComponent<AudioListener>();
    const Handle<AudioSource> wind = KeptPlaying(AddDrivenLoop(camera, "wind", false));
    // The component sits on the wind's own child object, not on the camera. The pitch limits lie
    // on both sides of 1, the pitch at which the loop was synthesised.
    wind->object().AddComponent<CameraAudio>([&](CameraAudio& audio) {
        audio.audioSource = wind;
        audio.minVolumeSpeed = 6;
        audio.maxVolumeSpeed = 55;
        audio.maxVolume = 0.6f;
        audio.minPitch = 0.7f;
        audio.maxPitch = 1.6f;
    });
}

void AddToCar(const Handle<SceneObject>& car) {
    const Handle<AudioSource> scrape = KeptPlaying(AddDrivenLoop(car, "scrape", true));
    scrape->object().AddComponent<CarAudio>([&](CarAudio& audio) {
        audio.splashClip = Clip("splash");
        audio.crashClips = {Clip("crash 1"), Clip("crash 2"), Clip("crash 3")};
        audio.scrapeSource = scrape;
        audio.maxScrapeVolume = 0.9f;
        audio.minScrapePitch = 0.7f;
        audio.maxScrapePitch = 1.25f;
    });
}

// Fills in a wheel that already exists. Rolling and screeching get separate child objects, and
// neither loop goes through KeptPlaying.
void AddToWheel(CarWheel& wheel) {
    wheel.rollSource = AddDrivenLoop(&wheel.object(), "roll", true);
    wheel.maxRollVolume = 0.4f;
    wheel.minRollPitch = 0.7f;
    wheel.maxRollPitch = 1.9f;
    wheel.maxRollSoundRpm = 900;
    wheel.screechSource = AddDrivenLoop(&wheel.object(), "screech", true);
    wheel.maxScreechVolume = 0.25f;
    wheel.minScreechPitch = 0.85f;
    wheel.maxScreechPitch = 1.1f;
}

void AddToSlingshot(Slingshot& slingshot) {
    const Handle<SceneObject> object = SceneObject::Create("stretch", Handle(&slingshot.object()));
    // Made with AddSource and not as a driven loop, because the recipe is a one-shot of 0.13 s.
    slingshot.stretchSource = AddSource(object, Clip("stretch"), true);
    slingshot.minStretchPitch = 0.8f;
    slingshot.maxStretchPitch = 1.7f;
    slingshot.stretchSoundDelta = 0.35f;
}

void AddToJet(const Handle<SceneObject>& jet) {
    const Handle<AudioSource> roar = AddDrivenLoop(jet, "rocket burn", true);
    roar->object().AddComponent<JetAudio>([&](JetAudio& audio) {
        // The particle system has to be on the jet's object before this function is called, since
        // it is looked up here once.
        audio.jet = jet->GetComponent<ParticleSystem>();
        audio.audioSource = roar;
        audio.maxVolume = 0.6f;  // a set of three, out of step, is about as loud as the recipe asks
        audio.startPosition = NextJetStart(roar->clip->Length());
    });
}

}  // namespace vantrel::Sounds
