// Planks. They run along the road, where they neither shimmer nor strobe at speed.
@shader "Road/Boardwalk"
@import "road/RoadPass.glsl"
#include "include/Noise.glsl"

const vec2 kPlank = vec2(0.625, 6.0);  // m

void main() {
    vec2 pixel = PixelOnTrack();
    float row = floor(onTrack.x / kPlank.x);
    vec2 staggered = onTrack + vec2(0.0, fract(row * 0.382) * kPlank.y);
    vec4 plank = CellRandom(ivec2(floor(staggered / kPlank))) - 0.5;
    float nearness = 1.0 - smoothstep(0.1, 0.5, pixel.x);
    vec3 wood = tint * (1.0 + nearness * (0.11 * plank.x + vec3(0.0, 0.03, 0.09) * plank.y));

    float toEnd = Offset(staggered.y, kPlank.y);
    float gaps = max(Line(Offset(onTrack.x, kPlank.x), 0.035, pixel.x), Line(toEnd, 0.05, pixel.y));
    float nails = Line(abs(Offset(onTrack.x + 0.5 * kPlank.x, kPlank.x)) - 0.14, 0.05, pixel.x) *
                  Line(abs(toEnd) - 0.2, 0.06, pixel.y);
    wood *= 1.0 - max(gaps, nails) * nearness * vec3(0.34, 0.42, 0.42);
    outColor = MarkedRoad(wood, vec3(0.0), EdgeLines(pixel), pixel);
}
