// Paints one soft, round-ended line per path segment into a channel of the detail map. A line has full strength over
// _LineThickness and fades out over _Smoothness x _MaxDistance on either side.
@shader "Dorvan/DetailLine"

@pass
@state blend max, ztest always, zwrite off, cull off
#include "include/Transforms.glsl"
uniform vec4 _PlaneData;  // xy: the box's half extents
uniform float _LineThickness;
uniform float _Smoothness;
uniform float _MaxDistance;
VARYING vec2 fromMiddle;  // along and across the segment, m
flat VARYING float halfLength;

// The fade spans a few texels at least, or the edge would show them as stairs.
float Reach() {
    vec2 texel = 2.0 * _PlaneData.xy * _ScreenSize.zw;
    return _LineThickness * 0.5 + max(_Smoothness * _MaxDistance, 3.0 * max(texel.x, texel.y));
}

@vertex
void main() {
    vec4 segment = uintBitsToFloat(inRecord0);  // start and end, from the box's centre
    vec2 span = segment.zw - segment.xy;
    halfLength = length(span) * 0.5;
    vec2 along = halfLength > 1e-5 ? normalize(span) : vec2(1.0, 0.0);
    fromMiddle = (inUv0 * 2.0 - 1.0) * vec2(halfLength + Reach(), Reach());
    vec2 point = segment.xy + span * 0.5 + along * fromMiddle.x + vec2(-along.y, along.x) * fromMiddle.y;
    gl_Position = vec4(point / _PlaneData.xy, 0.0, 1.0);
}

@fragment
uniform vec4 _ChannelMask;

void main() {
    float range = length(vec2(max(abs(fromMiddle.x) - halfLength, 0.0), fromMiddle.y));
    outColor = _ChannelMask * (1.0 - smoothstep(_LineThickness * 0.5, Reach(), range));
}
