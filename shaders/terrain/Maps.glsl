// Reads the maps that span a terrain's box.

// The red channel, blended by hand because phones do not filter float textures. Clamps at the edges.
float SampleBilinear(sampler2D map, vec2 uv) {
    ivec2 size = textureSize(map, 0);
    vec2 texel = uv * vec2(size) - 0.5;
    vec2 blend = fract(texel);
    ivec2 low = clamp(ivec2(floor(texel)), ivec2(0), size - 1);
    ivec2 high = clamp(ivec2(floor(texel)) + 1, ivec2(0), size - 1);
    return mix(mix(texelFetch(map, low, 0).r, texelFetch(map, ivec2(high.x, low.y), 0).r, blend.x),
               mix(texelFetch(map, ivec2(low.x, high.y), 0).r, texelFetch(map, high, 0).r, blend.x), blend.y);
}

vec3 SampleNormal(sampler2D map, vec2 uv) { return normalize(textureLod(map, uv, 0.0).rgb * 2.0 - 1.0); }
