// Paints one soft ellipse per marker into a channel of the detail map. It fills the marker's unit square in x and z.
@shader "Dorvan/DetailStamp"

@pass
@state blend max, ztest always, zwrite off, cull off
#include "include/Transforms.glsl"
VARYING vec2 fromCenter;  // length 1 on the outline

@vertex
// This instance's marker matrix, a column each.
layout(location = 9) in uvec4 inMarker0;
layout(location = 10) in uvec4 inMarker1;
layout(location = 11) in uvec4 inMarker2;
layout(location = 12) in uvec4 inMarker3;
uniform vec4 _PlaneData;  // the box in x and z: half extents, centre

void main() {
    fromCenter = inUv0 * 2.0 - 1.0;
    mat4 marker = mat4(uintBitsToFloat(inMarker0), uintBitsToFloat(inMarker1), uintBitsToFloat(inMarker2),
                       uintBitsToFloat(inMarker3));
    vec4 world = marker * vec4(fromCenter.x * 0.5, 0.0, fromCenter.y * 0.5, 1.0);
    gl_Position = vec4((world.xz - _PlaneData.zw) / _PlaneData.xy, 0.0, 1.0);
}

@fragment
uniform vec4 _ChannelMask;
uniform float _Hardness;  // the share of the radius that has full strength

void main() { outColor = _ChannelMask * (1.0 - smoothstep(min(_Hardness, 0.999), 1.0, length(fromCenter))); }
