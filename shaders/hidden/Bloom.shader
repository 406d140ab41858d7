@shader "Hidden/Bloom"
@float _Threshold 1.2
@float _Intensity 0.8
@texture _BloomTex black
@keywords _FXAA
@state ztest always, zwrite off, cull off
#include "include/Fxaa.glsl"

@fragment
// The small textures hold glow divided by this, so that it fits their 8 bits.
const float kGlowRange = 2.0;

// A 9-tap Gaussian in five bilinear reads.
vec4 Blur(vec2 texel) {
    vec4 sum = textureLod(_MainTex, uv, 0.0) * 0.2270;
    sum += (textureLod(_MainTex, uv + texel * 1.3846, 0.0) + textureLod(_MainTex, uv - texel * 1.3846, 0.0)) * 0.3162;
    sum += (textureLod(_MainTex, uv + texel * 3.2308, 0.0) + textureLod(_MainTex, uv - texel * 3.2308, 0.0)) * 0.0703;
    return sum;
}

@pass Prefilter
@fragment
uniform float _Threshold;

// The scene's alpha holds 1 / brightness.
vec3 Glow(vec2 offset) {
    vec4 scene = textureLod(_MainTex, uv + offset * _MainTex_TexelSize.xy, 0.0);
    float peak = max(scene.r, max(scene.g, scene.b));
    return scene.rgb * (max(peak / max(scene.a, 0.125) - _Threshold, 0.0) / max(peak, 1e-3));
}

void main() {
    vec3 sum = Glow(vec2(-1.0, -1.0)) + Glow(vec2(1.0, -1.0)) + Glow(vec2(-1.0, 1.0)) + Glow(vec2(1.0, 1.0));
    outColor = vec4(sum * (0.25 / kGlowRange), 1.0);
}

@pass BlurHorizontal
@fragment
void main() { outColor = Blur(vec2(_MainTex_TexelSize.x, 0.0)); }

@pass BlurVertical
@fragment
void main() { outColor = Blur(vec2(0.0, _MainTex_TexelSize.y)); }

@pass Composite
@fragment
uniform sampler2D _BloomTex;
uniform float _Intensity;

void main() {
#ifdef _FXAA
    vec3 scene = SmoothedPixel().rgb;
#else
    vec3 scene = texelFetch(_MainTex, ivec2(uv * _MainTex_TexelSize.zw), 0).rgb;
#endif
    outColor = vec4(scene + textureLod(_BloomTex, uv, 0.0).rgb * (kGlowRange * _Intensity), 1.0);
}
