// The wall of light at the player's best distance: solid at its foot, then slanted stripes that drift and fade upwards.
@shader "Road/BestLine"
@queue transparent
@state blend alpha, zwrite off
@float _Alpha 1

@pass Forward
#include "include/Fog.glsl"
VARYING vec3 worldPosition;
VARYING vec4 tint;
VARYING vec2 uv;

@vertex
void main() {
    worldPosition = ObjectToWorldPoint(inPosition);
    tint = inColor;
    uv = inUv0;
    gl_Position = WorldToClip(worldPosition);
}

@fragment
uniform float _Alpha;

void main() {
    float foot = 1.0 - smoothstep(0.12, 0.16, uv.y);
    float stripe = smoothstep(-0.2, 0.2, sin((worldPosition.x + uv.y * 2.0) * 3.0 - _Time * 3.0));
    float body = (1.0 - uv.y) * mix(0.45, 0.8, stripe);
    float ends = smoothstep(0.0, 0.15, min(uv.x, 1.0 - uv.x));
    float alpha = max(foot, body) * ends * tint.a * _Alpha * (1.0 - FogAmount(worldPosition));
    outColor = vec4(mix(tint.rgb, vec3(1.0), 0.5 * foot), alpha);
}
