// A mesh that is modelled hanging down its -y axis, bent along the chain of a TailShaderController, whose resolution is
// the number of links a metre.
@shader "Scenery/Tail"

@pass Forward
@state cull off
#include "include/Surface.glsl"
VARYING vec3 worldPosition;
VARYING vec3 tint;

@vertex
uniform vec4 _Positions[8];
uniform vec4 _Rotations[8];
uniform float _Resolution;
uniform int _ChainLength;

vec3 Rotate(vec4 rotation, vec3 v) { return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v); }

// Where the vertex would be if it moved rigidly with one link.
vec3 CarriedBy(int link) {
    link = clamp(link, 0, _ChainLength - 1);
    return _Positions[link].xyz + Rotate(_Rotations[link], inPosition + vec3(0.0, float(link) / _Resolution, 0.0));
}

void main() {
    // Blending from the middle of one link to the middle of the next rounds off the joint between them.
    float along = -inPosition.y * _Resolution - 0.5;
    int link = int(floor(along));
    worldPosition = mix(CarriedBy(link), CarriedBy(link + 1), fract(along));
    tint = inColor.rgb;
    gl_Position = WorldToClip(worldPosition);
}

@fragment
void main() { outColor = OpaqueOutput(ApplyFog(tint, worldPosition)); }
