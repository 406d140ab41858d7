#pragma once

#include <span>
#include <string_view>

namespace vantrel {

/// A file compiled into the program by the build's `vantrel_embed`.
struct EmbeddedFile {
    std::string_view name;     ///< relative to the embedded folder
    std::string_view content;  ///< followed by a zero byte
};

}  // namespace vantrel
