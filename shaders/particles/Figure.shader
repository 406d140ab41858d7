// A flat figure in the particle's colour, cut from its quad without a texture: a disc, unless a property says otherwise.
// The shapes are properties, not keywords, so that every figure draws with one program: the few pixels of a burst can
// pay for the shapes that they do not show.
@shader "Particles/Figure"
@queue transparent
@state blend alpha, zwrite off, cull off
@float _WhiteCore 0
@float _Star 0
@float _Glow 0
@float _Ring 0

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
uniform float _Star;       // 1 pinches the disc into four points with hollow sides
uniform float _Glow;       // 1 softens it from the middle out
uniform float _Ring;       // 1 hollows it out

void main() {
    vec2 pinched = pow(abs(point), vec2(0.6));
    float reach = mix(length(point), pinched.x + pinched.y, _Star);
    float inside = max(1.0 - reach, 0.0);
    float cover = mix(min(inside / max(fwidth(reach), 1e-4), 1.0), inside * inside * (3.0 - 2.0 * inside), _Glow);
    cover *= mix(1.0, smoothstep(0.72, 0.95, reach), _Ring);
    outColor = vec4(mix(tint.rgb, vec3(1.0), _WhiteCore * smoothstep(0.2, 0.7, inside)), tint.a * cover);
}
