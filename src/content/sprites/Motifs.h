#pragma once

#include "content/sprites/Painter.h"

/// The paints and the small drawings that several sprites share. Each drawing is centred on the origin and reaches
/// about 42 units from it; place it with `Painter::At`.
namespace vantrel::Motifs {

inline constexpr Paint kChalk{0xffffff};
inline constexpr Paint kPaper{0xffffff, 0xd5e2fa};
inline constexpr Paint kGold{0xffe761, 0xffb01f};
inline constexpr Paint kDeepGold{0xf7a81b, 0xe07c0e};
inline constexpr Paint kRed{0xff6f61, 0xe5303f};
inline constexpr Paint kGreen{0x8bec5a, 0x2fb847};
inline constexpr Paint kSky{0xc9f4ff, 0x56c2ff};
inline constexpr Paint kSteel{0xe6eefc, 0x9aaad0};
inline constexpr Paint kWood{0xdb9552, 0xa35f2c};
inline constexpr Paint kRubber{0x4a5080, 0x30345e};
inline constexpr Paint kGloss = kChalk.Faded(0.55f);

/// The light, middle and dark facets of a cut stone.
struct GemColors {
    uint32_t light, middle, dark;
};
inline constexpr GemColors kAmethyst{0xf6c4ff, 0xd56bff, 0x9a3be0};
inline constexpr GemColors kDiamond{0xe2fbff, 0x74dcff, 0x2d9df0};
inline constexpr GemColors kRuby{0xffc2c8, 0xff5670, 0xcf1f4d};
inline constexpr GemColors kEmerald{0xcbffd9, 0x47e08b, 0x14a564};

void CoinFace(Painter& painter);
void Gem(Painter& painter, GemColors colors);
/// A car seen from the side, facing right.
void CarProfile(Painter& painter);
/// A four-pointed glint.
void Glint(Painter& painter, Vec2 centre, float radius);

}  // namespace vantrel::Motifs
