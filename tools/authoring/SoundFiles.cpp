/*
 * Renders each synthesiser recipe to samples and stores them as a WAV file in the given folder.
 * EncodeWave builds the whole file in memory from fields that Append copies byte for byte, and
 * WriteSoundFiles walks the groups of recipes and writes one file for each name. Names must be
 * unique across the groups, or a later clip replaces an earlier one.
 */
#include "authoring/SoundFiles.h"

#include <bit>
#include <cstring>

#include "content/sounds/Recipes.h"
#include "engine/platform/Files.h"

namespace vantrel {
namespace {

static_assert(std::endian::native == std::endian::little, "a WAV file is little-endian");

// Writes as many bytes as the type has, so callers spell out the width of each header field.
template <class Number>
void Append(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

std::string EncodeWave(std::span<const float> samples) {
    constexpr uint16_t kFloatFormat = 3;
    constexpr uint32_t kFormatSize = 18;
    const auto dataSize = static_cast<uint32_t>(samples.size_bytes());

    std::string bytes = "RIFF";
    // Counts what follows this field: WAVE, the format chunk with its header, the 12 bytes of the
    // fact chunk, the data header and the samples. For 1000 samples that is 50 + 4000 = 4050, in a
    // file of 4058 bytes.
    Append(bytes, uint32_t{4 + 8 + kFormatSize + 12 + 8} + dataSize);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatSize);
    Append(bytes, kFloatFormat);
    Append(bytes, uint16_t{1});  // channels
    Append(bytes, uint32_t{Synth::kSampleRate});
    Append(bytes, uint32_t{Synth::kSampleRate * sizeof(float)});
    Append(bytes, uint16_t{sizeof(float)});      // bytes a frame
    Append(bytes, uint16_t{8 * sizeof(float)});  // bits a sample
    Append(bytes, uint16_t{0});                  // no extension
    bytes += "fact";
    Append(bytes, uint32_t{4});
    Append(bytes, static_cast<uint32_t>(samples.size()));
    bytes += "data";
    Append(bytes, dataSize);
    bytes.append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    return bytes;
}

}  // namespace

void WriteSoundFiles(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto group :
         {Synth::InterfaceRecipes(), Synth::CelebrationRecipes(), Synth::VehicleRecipes(), Synth::AmbienceRecipes()}) {
        for (const Synth::Recipe& recipe : group) {
            Files::WriteAtomically(folder / (std::string(recipe.name) + ".wav"), EncodeWave(recipe.Render()));
        }
    }
}

}  // namespace vantrel
