/// What several buildings are made of.
#pragma once

#include "content/models/ModelBuilder.h"

namespace vantrel::BuildingParts {

constexpr Color kTrim = Color::Hex(0xFFF8EC);
constexpr Color kTimber = Color::Hex(0x9A643C);
constexpr Color kDarkTimber = Color::Hex(0x6B4430);
constexpr Color kGlass = Color::Hex(0x5FB8EE);
constexpr float kFoundation = 2;  ///< how far walls reach below the origin, m

/// The walls of a house whose ridge runs along z. `half` is the right half of its gable, from the eaves to the ridge.
void DrawWalls(const ModelBuilder& pen, const std::vector<Vec2>& half, float depth);
/// The overhanging roof for those walls.
void DrawRoof(const ModelBuilder& pen, const std::vector<Vec2>& half, float depth, float thickness);
/// A framed window or door on a wall that lies in the pen's xy plane and faces -z.
void DrawOpening(const ModelBuilder& pen, Vec2 size, Color fill);
/// Four legs that lean inwards, cross-braced in `storeys` panels. The widths are from the middle to a side.
void DrawLattice(const ModelBuilder& pen, float footWidth, float topWidth, float height, int storeys, float thickness);

}  // namespace vantrel::BuildingParts
