// Ends an opaque fragment shader.

uniform float _GlowInAlpha;  // 1 while a camera with image effects renders

// Keeps what is brighter than white in the alpha channel, as 1 / brightness, for the bloom to find.
vec4 OpaqueOutput(vec3 color) {
    float brightness = max(max(color.r, color.g), max(color.b, 1.0));
    return vec4(color, mix(1.0, 1.0 / brightness, _GlowInAlpha));
}
