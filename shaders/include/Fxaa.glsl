// Fast approximate anti-aliasing of a blit's source: blurs each pixel along the edge that passes near it.
#include "include/Fullscreen.glsl"

#ifdef FRAGMENT
const float kLongestSpan = 5.0;  // pixels
const float kReach = 0.22;       // of the span, to either side
const float kFlatContrast = 0.04;

vec4 Tap(vec2 offset) { return textureLod(_MainTex, uv + offset * _MainTex_TexelSize.xy, 0.0); }

// Pixels are shaded in blocks of 2 x 2. Each reads the block's corner on its own side, and the derivatives compare
// those four reads for the price of one.
vec2 LumaGradient() {
    vec2 parity = fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0;
    vec2 outwards = 0.25 * parity * vec2(dFdx(parity.x), dFdy(parity.y));
    float luma = dot(Tap(outwards).rgb, vec3(0.299, 0.587, 0.114));
    return vec2(dFdx(luma), dFdy(luma));
}

vec4 SmoothedPixel() {
    vec2 gradient = LumaGradient();
    vec2 along = vec2(gradient.y, -gradient.x) / (min(abs(gradient.x), abs(gradient.y)) + kFlatContrast);
    along = clamp(along, -kLongestSpan, kLongestSpan) * kReach;

    // Away from edges `along` vanishes, and both reads are of the pixel itself.
    return (Tap(along) + Tap(-along)) * 0.5;
}
#endif
