// A sheet of falling water, in streaks that turn to foam towards the foot, which is at its origin.
@shader "Water/Fall"
@color _ShallowColor 0.25 0.88 0.88 1
@color _FoamColor 1 1 1 1

@pass Forward
@state cull off
#include "include/Surface.glsl"
VARYING vec3 worldPosition;
VARYING vec3 onSheet;

@vertex
void main() {
    worldPosition = ObjectToWorldPoint(inPosition);
    onSheet = inPosition;
    gl_Position = WorldToClip(worldPosition);
}

@fragment
#include "include/Noise.glsl"
uniform vec3 _ShallowColor;
uniform vec3 _FoamColor;

void main() {
    float streaks = ValueNoise(vec2(1.5 * onSheet.x, 0.16 * (onSheet.y + onSheet.z) + 1.7 * _Time));
    float foam = smoothstep(0.55, 0.65, streaks + 0.7 * (1.0 - smoothstep(0.0, 6.0, onSheet.y)));
    outColor = OpaqueOutput(ApplyFog(mix(1.15 * _ShallowColor, _FoamColor, foam), worldPosition));
}
