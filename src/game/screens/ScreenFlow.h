/// What several screens ask of the rest of the game, and the hand-overs between them that recur.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

class Viewport;
struct UniverseData;

namespace ScreenFlow {

/// The index wraps round the catalogue.
const UniverseData& Universe(int universeIndex);
bool IsLastLevelOfUniverse();
/// As in "x1.2".
std::string MultiplierText(float multiplier);
/// An amount followed by the coin picture, for a label whose first sprite is that.
std::string CoinsText(int64_t coins);

/// Leaves one of the shop's menus.
void ReturnToShop(Viewport& menu);
/// Leaves a completion screen for the universe map, which unlocks the next level.
void ContinueToMap(Viewport& completionScreen);

}  // namespace ScreenFlow
}  // namespace vantrel
