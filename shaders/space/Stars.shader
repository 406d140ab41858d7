// Deep space: the global gradient behind clouds of glowing gas and twinkling stars.
@shader "Space/Stars"
@color _GasColor1 0.62 0.1 0.55 1
@color _GasColor2 0.02 0.36 0.62 1
@import "standard/SkyPass.glsl"
#include "include/Noise.glsl"

uniform vec3 _GasColor1;
uniform vec3 _GasColor2;

const float kStarCells = 44.0;  // from the middle of a face of the sky's cube to its edge

vec3 Gas(vec3 direction) {
    vec3 swirl = direction + 0.2 * Undulate(direction.yzx * 1.1 + vec3(0.1, 0.4, 0.7));
    swirl += 0.06 * Undulate(swirl.zxy * 3.1);
    swirl += 0.02 * Undulate(swirl.yzx * 7.7);
    vec2 clouds = Undulate(vec2(dot(swirl, vec3(0.5, 1.0, 0.3)), dot(swirl, vec3(-0.7, 0.6, 0.5)) + 0.3));
    clouds = max(0.55 * clouds + 0.45, 0.0);
    clouds *= clouds;
    // They keep off the horizon, where the sky has to match the fog.
    return 0.75 * smoothstep(0.03, 0.24, abs(direction.y)) * (_GasColor1 * clouds.x + _GasColor2 * clouds.y);
}

// Most cells hold a speck, and a few a bright star with four rays.
vec3 Stars(vec3 direction) {
    vec3 size = abs(direction);
    float major = max(size.x, max(size.y, size.z));
    vec2 onFace = (major == size.x ? direction.zy : major == size.y ? direction.xz : direction.xy) / major * kStarCells;
    vec4 star = CellRandom(ivec2(floor(onFace)) + 256 * ivec2(direction.xz / major));

    float rank = star.x * star.x * star.x;
    rank *= rank * rank * rank;
    vec2 offset = abs(fract(onFace) - 0.5 - (star.yz - 0.5) * 0.7 * (1.0 - rank));
    float twinkle = 0.8 + 0.2 * Undulate(star.w * 9.0 + 0.5 * _Time);
    float core = max(1.0 - length(offset) / (0.07 + 0.13 * rank), 0.0) * step(0.45, star.x);
    float rays = max(1.0 - 2.0 * (offset.x + offset.y) - 45.0 * offset.x * offset.y, 0.0) * smoothstep(0.6, 1.0, rank);
    return mix(vec3(0.65, 0.85, 1.0), vec3(1.0, 0.85, 0.7), star.w) * (core * (0.6 + 1.4 * star.x) + rays) * twinkle;
}

void main() {
    vec3 direction = SkyDirection();
    outColor = OpaqueOutput(SkyGradient(direction.y) + Gas(direction) + Stars(direction));
}
