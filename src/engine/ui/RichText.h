/// Reads the tags out of a text. TextLayout.h lists them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace vantrel {

/// The characters of a text with their code points, sizes, colours and sprites, not yet placed.
std::vector<TextCharacter> ParseRichText(std::string_view text, const TextFormat& format);

}  // namespace vantrel
