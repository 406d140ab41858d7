/// The game's clips, all synthesised, and the functions that put sound on a scene, a camera or a car.
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"

namespace vantrel {
class AudioManager;
class CarWheel;
class Slingshot;
}  // namespace vantrel

namespace vantrel::Synth {
struct Recipe;
}  // namespace vantrel::Synth

namespace vantrel::Sounds {

// The clips that components hold; the others are played by name.
Handle<AudioClip> ButtonDown();
Handle<AudioClip> ButtonUp();
Handle<AudioClip> Intro();
Handle<AudioClip> FlagPlant();

/// Adds the sound service, with its clip list, to the scene that is being built. Every level needs one.
Handle<AudioManager> AddAudioManager();
/// Adds a level's background loop, which is synthesised now and kept as an asset of that scene. Throws when there is
/// none.
Handle<AudioSource> AddAmbience(std::string_view sceneName, const Synth::Recipe* ambience);

/// Gives the follow camera's object the listener and the wind that rises with speed.
void AddToCamera(const Handle<SceneObject>& camera);
/// Gives a car's root its crashes, its splash and its scraping.
void AddToCar(const Handle<SceneObject>& car);
/// Authors the wheel's rolling and screeching sources and their mappings.
void AddToWheel(CarWheel& wheel);
/// Authors the slingshot's stretch source and its mapping.
void AddToSlingshot(Slingshot& slingshot);
/// Lets a jet roar while the particle system on its object plays.
void AddToJet(const Handle<SceneObject>& jet);

}  // namespace vantrel::Sounds
