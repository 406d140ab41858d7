// Tarmac strewn with fallen leaves, which have drifted towards its edges.
@shader "Road/Leafy"
@import "road/RoadPass.glsl"
#include "include/Noise.glsl"

const float kLeafCell = 0.62;  // holds at most one leaf, m
const vec3 kRed = vec3(0.9, 0.25, 0.14);
const vec3 kGold = vec3(1.0, 0.78, 0.18);

void main() {
    vec2 pixel = PixelOnTrack();
    vec2 cell = floor(onTrack / kLeafCell);
    vec4 leaf = CellRandom(ivec2(cell));
    float drift = abs(cell.x + 0.5) * kLeafCell / _HalfWidth + 0.3 * abs(fract(cell.y * 0.023) * 2.0 - 1.0) - 0.15;
    float density = 0.035 + 0.85 * smoothstep(0.45, 1.05, drift);

    // Two parabolas that meet in a tip at either end.
    vec2 along = normalize(leaf.yz - 0.501);
    vec2 inCell = (onTrack / kLeafCell - cell - 0.5) * (2.0 + leaf.w);
    vec2 onLeaf = vec2(dot(inCell, along), dot(inCell, vec2(-along.y, along.x)));
    float inside = 0.55 * (1.0 - onLeaf.x * onLeaf.x) - abs(onLeaf.y);
    float cover = clamp(inside * kLeafCell / (pixel.x + pixel.y) + 0.5, 0.0, 1.0) * step(leaf.x, density);
    vec3 color = mix(kRed, kGold, fract(leaf.w * 7.0)) * (0.94 + 0.06 * sign(onLeaf.y));

    // Far away they merge into a carpet.
    float farness = smoothstep(0.12, 0.5, pixel.y);
    cover = mix(cover, 0.55 * density, farness);
    color = mix(color, 0.5 * (kRed + kGold), farness);
    float paint = (LaneDashes(pixel) + EdgeLines(pixel)) * (1.0 - cover);
    outColor = MarkedRoad(mix(Asphalt(pixel), color, cover), 0.15 * cover * color, paint, pixel);
}
