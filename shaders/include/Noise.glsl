// Repeatable randomness from positions, in integer arithmetic so that every GPU agrees on it.

uint Scramble(uint bits) {
    bits = (bits ^ (bits >> 16)) * 0x45D9F3Bu;
    bits = (bits ^ (bits >> 16)) * 0x45D9F3Bu;
    return bits ^ (bits >> 16);
}

uint HashCell(ivec2 cell) { return Scramble(uint(cell.x) + Scramble(uint(cell.y) + 0x9E3779B9u)); }

// Four independent values in 0..1.
vec4 CellRandom(ivec2 cell) { return unpackUnorm4x8(HashCell(cell)); }

// Smooth noise in 0..1 with features about one unit across.
float ValueNoise(vec2 point) {
    ivec2 cell = ivec2(floor(point));
    vec2 blend = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(CellRandom(cell).x, CellRandom(cell + ivec2(1, 0)).x, blend.x),
               mix(CellRandom(cell + ivec2(0, 1)).x, CellRandom(cell + ivec2(1, 1)).x, blend.x), blend.y);
}

// A smooth wave from -1 to 1 with a period of 1: on a software renderer, far cheaper than a sine.
vec3 Undulate(vec3 x) {
    vec3 zigzag = abs(fract(x) * 2.0 - 1.0);
    return zigzag * zigzag * (6.0 - 4.0 * zigzag) - 1.0;
}
vec2 Undulate(vec2 x) { return Undulate(x.xyy).xy; }
float Undulate(float x) { return Undulate(vec3(x)).x; }
