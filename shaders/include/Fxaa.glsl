// Fast approximate anti-aliasing of a blit's source: blurs each pixel along the edge that passes near it.
#include "include/Fullscreen.glsl"

#ifdef FRAGMENT
const float kLongestSpan = 5.0;  // pixels
const float kReach = 0.22;       // of the span, to either side
const float kFlatContrast = 0.04;

vec4 Tap(vec2 offset) { return textureLod(_MainTex, uv + offset * _MainTex_TexelSize.xy, 0.0); }

// Pixels are shaded in blocks of 2 x 2, and the derivatives compare the four pixels' own brightness. A pixel is read
// as it is, which costs less than a filtered read.
vec2 LumaGradient() {
    float luma = dot(texelFetch(_MainTex, ivec2(uv * _MainTex_TexelSize.zw), 0).rgb, vec3(0.299, 0.587, 0.114));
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
