/// The parts that cars are put together from. Each is drawn about the pen's origin, facing +z, and in the pen's paint
/// unless it says otherwise.
#pragma once

#include <vector>

#include "content/cars/CarDesign.h"

namespace vantrel::CarParts {

constexpr Color kRubber = Color::Hex(0x30323F);
constexpr Color kDark = Color::Hex(0x3F4458);
constexpr Color kSteel = Color::Hex(0x8D97AE);
constexpr Color kChrome = Color::Hex(0xE2EAF5);
constexpr Color kIvory = Color::Hex(0xFCFAF2);
constexpr Color kGold = Color::Hex(0xFFC531);
constexpr Color kGlass = Color::Hex(0x63C3F0);
constexpr Color kBeam = Color::Hex(0xFFF2B8);
constexpr Color kBrakeLight = Color::Hex(0xFF3B30);
constexpr Color kNeon = Color::Hex(0x3DE8FF);

/// The submesh of everything that shines by itself.
constexpr int kGlowSubmesh = 1;

inline ModelBuilder Glowing(const ModelBuilder& pen, Color color) {
    return pen.InSubmesh(kGlowSubmesh).Painted(color);
}
/// A pen whose y axis points forwards, for solids that rise along y.
inline ModelBuilder Forwards(const ModelBuilder& pen) {
    return pen.Turned({90, 0, 0});
}
inline ModelBuilder Backwards(const ModelBuilder& pen) {
    return pen.Turned({-90, 0, 0});
}

/// One cross-section of a shell.
struct Section {
    float z;
    float halfWidth;
    float bottom;
    float top;
};

/// A bevelled body skinned over its sections.
void Shell(const ModelBuilder& pen, const std::vector<Section>& sections, float bevel = 0.11f);
/// A band of paint along the top of a shell, `x` from its centre line.
void Stripe(const ModelBuilder& pen, const std::vector<Section>& sections, float x, float width);

/// A level rectangle: the sill or the roof of a cabin.
struct Deck {
    float y;
    float halfWidth;
    float back;
    float front;
};

/// Windows all round between two decks, with pillars and a roof.
void Cabin(const ModelBuilder& pen, const Deck& sill, const Deck& roof);
/// Open bars between two decks.
void RollCage(const ModelBuilder& pen, const Deck& foot, const Deck& top);
/// A framed pane that leans back from the origin.
void Windscreen(const ModelBuilder& pen, Vec2 size);
/// An arch over the wheel at the origin, from one angle to another (0 is forwards, 90 up).
void Fender(const ModelBuilder& pen, float radius, float width, float from = 10, float to = 170);

/// A helmeted driver with a seat and a steering wheel; the origin is the seat's cushion.
void Driver(const ModelBuilder& pen, Color suit, Color helmet);
void RoundLamp(const ModelBuilder& pen, float radius, Color light = kBeam);
void LampRow(const ModelBuilder& pen, int count, float radius);
void Grille(const ModelBuilder& pen, Vec2 size);
/// A V engine on the origin, with valve covers in the pen's paint.
void Engine(const ModelBuilder& pen);
/// A supercharger with three intakes, on the origin.
void Blower(const ModelBuilder& pen);
/// A chrome pipe with a flared, dark mouth at its end.
void Exhaust(const ModelBuilder& pen, const std::vector<Vec3>& path, float radius);
/// A rear wing `height` above the origin, on two struts.
void Wing(const ModelBuilder& pen, float span, float height, Color endPlates);
/// A swept fin that stands on the origin.
void Fin(const ModelBuilder& pen, float length, float height);
/// A nozzle that points backwards and glows inside.
void Thruster(const ModelBuilder& pen, float radius, float length, Color flame);
/// A whip aerial with a pennant.
void Pennant(const ModelBuilder& pen, float height);
/// A white disc with a number, seen from -z.
void Roundel(const ModelBuilder& pen, std::string_view number, float radius);

/// Its axle is the x axis, and it looks the same from both sides.
void Wheel(const ModelBuilder& pen, float radius, const WheelStyle& style);
/// Centred on the origin with its nose up the y axis, seven radii long.
void Rocket(const ModelBuilder& pen, float radius);

}  // namespace vantrel::CarParts
