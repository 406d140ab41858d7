// Fast approximate anti-aliasing: blurs each pixel along the edge that its corners' brightness reveals.
@shader "Hidden/Fxaa"

@pass
@state ztest always, zwrite off, cull off
#include "include/Fullscreen.glsl"

@fragment
const float kLongestSpan = 5.0;  // pixels
const float kReach = 0.22;       // of the span, to either side
const float kFlatContrast = 0.06;

vec4 Tap(vec2 offset) { return textureLod(_MainTex, uv + offset * _MainTex_TexelSize.xy, 0.0); }
float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

void main() {
    float upLeft = Luma(Tap(vec2(-0.5, 0.5)));
    float upRight = Luma(Tap(vec2(0.5, 0.5)));
    float downLeft = Luma(Tap(vec2(-0.5, -0.5)));
    float downRight = Luma(Tap(vec2(0.5, -0.5)));

    vec2 along = vec2(upLeft + upRight - downLeft - downRight, upLeft + downLeft - upRight - downRight);
    vec2 steepness = abs(along);
    along = clamp(along / (min(steepness.x, steepness.y) + kFlatContrast), -kLongestSpan, kLongestSpan) * kReach;

    // Away from edges `along` vanishes, and both reads are of the pixel itself.
    outColor = (Tap(along) + Tap(-along)) * 0.5;
}
