#pragma once

#include <filesystem>

namespace vantrel {

/// Synthesises every clip and writes each to the folder as a mono WAV file of 32-bit float samples, named after the
/// clip, for listening to and for measuring with other programs.
void WriteSoundFiles(const std::filesystem::path& folder);

}  // namespace vantrel
