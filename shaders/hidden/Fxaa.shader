// Fast approximate anti-aliasing: blurs each pixel along the edge that its corners' brightness reveals.
@shader "Hidden/Fxaa"

@pass
@state ztest always, zwrite off, cull off
#include "include/Fullscreen.glsl"

@fragment
const float kLongestSpan = 4.0;  // pixels
const float kLeastContrast = 0.02;

vec4 Tap(vec2 offset) { return textureLod(_MainTex, uv + offset * _MainTex_TexelSize.xy, 0.0); }
float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec4 center = texelFetch(_MainTex, ivec2(uv * _MainTex_TexelSize.zw), 0);
    float upLeft = Luma(Tap(vec2(-0.5, 0.5)));
    float upRight = Luma(Tap(vec2(0.5, 0.5)));
    float downLeft = Luma(Tap(vec2(-0.5, -0.5)));
    float downRight = Luma(Tap(vec2(0.5, -0.5)));

    vec2 along = vec2(upLeft + upRight - downLeft - downRight, upLeft + downLeft - upRight - downRight);
    vec2 steepness = abs(along);
    float contrast = max(steepness.x, steepness.y);
    along = clamp(along / (min(steepness.x, steepness.y) + 0.05), -kLongestSpan, kLongestSpan);

    vec4 smoothed = (center + 2.0 * (Tap(along * 0.3) + Tap(along * -0.3))) * 0.2;
    outColor = contrast < kLeastContrast ? center : smoothed;
}
