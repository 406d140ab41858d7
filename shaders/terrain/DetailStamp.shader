// Paints one soft ellipse per marker into a channel of the detail map. It fills the marker's unit square in x and z.
@shader "Dorvan/DetailStamp"

@pass
@state blend max, ztest always, zwrite off, cull off
#include "include/Transforms.glsl"
VARYING vec2 fromCenter;  // length 1 on the outline

@vertex
uniform vec4 _PlaneData;  // the box in x and z: half extents, centre

void main() {
    fromCenter = inUv0 * 2.0 - 1.0;
    mat4 marker = mat4(uintBitsToFloat(inRecord0), uintBitsToFloat(inRecord1), uintBitsToFloat(inRecord2),
                       uintBitsToFloat(inRecord3));
    vec4 world = marker * vec4(fromCenter.x * 0.5, 0.0, fromCenter.y * 0.5, 1.0);
    gl_Position = vec4((world.xz - _PlaneData.zw) / _PlaneData.xy, 0.0, 1.0);
}

@fragment
uniform vec4 _ChannelMask;
uniform float _Hardness;  // the share of the radius that has full strength

void main() { outColor = _ChannelMask * (1.0 - smoothstep(min(_Hardness, 0.999), 1.0, length(fromCenter))); }
