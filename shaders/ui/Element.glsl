// The state and the vertex stage of every interface shader. Positions are in world space; colours have straight alpha.
@queue transparent
@state blend alpha, zwrite off, cull off

@pass Forward
#include "include/Fog.glsl"
VARYING vec4 tint;
VARYING vec2 uv;
#ifdef EXTRA_CHANNELS
VARYING vec2 uv1;
VARYING vec4 uv2;
#endif

@vertex
uniform float _FogFade;  // 1 on a canvas in the world

void main() {
    tint = inColor;
    if (_FogFade > 0.0) tint.a *= 1.0 - FogAmount(inPosition);
    uv = inUv0;
#ifdef EXTRA_CHANNELS
    uv1 = inUv1;
    uv2 = inCustom;
#endif
    gl_Position = WorldToClip(inPosition);
}
