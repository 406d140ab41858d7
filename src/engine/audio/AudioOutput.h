#pragma once

namespace vantrel {

/// Where the engine's sound goes.
enum class AudioOutput {
    Silent,
    Speakers,  ///< silent on a machine that has none
    Loopback,  ///< into memory, for `AudioSystem::Listen`
};

}  // namespace vantrel
