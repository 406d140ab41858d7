#pragma once

#include "content/sounds/Signal.h"

/// The voices that the recipes share. All music is in C major, so sounds that overlap agree.
namespace vantrel::Synth {

/// The frequency of a step of the pentatonic scale C D E G A; step 0 is middle C, and five steps make an octave.
float Note(int step);

/// A small bright bell.
Signal Bell(float frequency, float decay);
/// A wooden bar under a soft mallet.
Signal Mallet(float frequency, float decay);
/// A thin metal disc.
Signal Clink(float frequency, float decay);
/// A soft held chord tone that swells and fades.
Signal Pad(float frequency, float rise, float fall);
/// A drop of water: a short tone that slides upward.
Signal Bubble(float frequency, float decay);
/// A low blow whose pitch drops from `frequency`.
Signal Thump(float frequency, float decay);
/// A burst of noise about `centre`, of loudness near a Thump's.
Signal Puff(uint32_t seed, const Contour& centre, float decay);
/// Air rushing past: a band of noise that climbs to `top` and sinks again.
Signal Whoosh(uint32_t seed, float bottom, float top, float rise, float fall);
/// Bells running up the scale from the step `first` to `last`, one every `interval` seconds.
Signal Run(int first, int last, float interval, float decay);

/// `count` grains at random times, each from `grain(dice)` at a random level that `level` scales by its time.
Signal Scatter(uint32_t seed, int count, float seconds, const Contour& level,
               const std::function<Signal(Dice&)>& grain);
/// Sparks or grit: a Scatter of tiny ticks between two frequencies.
Signal Crackle(uint32_t seed, int count, float seconds, const Contour& level, float low, float high);

/// A loop of `period` seconds of a band of noise, at loudness 1.
Signal NoiseBed(uint32_t seed, float period, const Contour& centre, float resonance, const Contour& level = 1.0f);

}  // namespace vantrel::Synth
