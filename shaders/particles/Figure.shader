// A flat figure in the particle's colour, cut from its quad without a texture: a disc, unless a keyword says otherwise.
@shader "Particles/Figure"
@queue transparent
@state blend alpha, zwrite off, cull off
@float _WhiteCore 0
@keywords _GLOW _RING _STAR

@pass Forward
#include "include/Fog.glsl"
VARYING vec4 tint;
VARYING vec2 point;  // -1..1 across the quad

@vertex
void main() {
    tint = inColor;
    tint.a *= 1.0 - FogAmount(ObjectToWorldPoint(inPosition));
    point = inUv0 * 2.0 - 1.0;
    gl_Position = ObjectToClip(inPosition);
}

@fragment
uniform float _WhiteCore;  // how far the middle burns out to white

void main() {
#ifdef _STAR
    vec2 pinched = pow(abs(point), vec2(0.6));  // four points with hollow sides
    float reach = pinched.x + pinched.y;
#else
    float reach = length(point);
#endif
    float inside = max(1.0 - reach, 0.0);

#ifdef _GLOW
    float cover = inside * inside * (3.0 - 2.0 * inside);
#else
    float cover = min(inside / max(fwidth(reach), 1e-4), 1.0);
#endif
#ifdef _RING
    cover *= smoothstep(0.72, 0.95, reach);
#endif
    outColor = vec4(mix(tint.rgb, vec3(1.0), _WhiteCore * smoothstep(0.2, 0.7, inside)), tint.a * cover);
}
