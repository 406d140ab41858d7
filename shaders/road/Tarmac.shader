// The road's surface. Its markings are drawn from track coordinates, so they are sharp at any distance and in any bend.
@shader "Road/Tarmac"
@float _HalfWidth 5.5
@float _LaneWidth 3.67
@color _MarkingColor 1 1 1 1
@float _Glow 0
@keywords _STATIC_SHADOW_RECEIVER_SECONDARY

@pass Forward
#include "include/Surface.glsl"
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec3 tint;
VARYING vec2 onTrack;  // across and along, m

@vertex
void main() {
    worldPosition = ObjectToWorldPoint(inPosition);
    worldNormal = ObjectToWorldNormal(inNormal);
    tint = inColor.rgb;
    onTrack = inUv1;
    gl_Position = WorldToClip(worldPosition);
}

@fragment
uniform float _HalfWidth;
uniform float _LaneWidth;
uniform vec3 _MarkingColor;
uniform float _Glow;
uniform float _FinishDistance;

const float kDashPeriod = 12.0;
const float kSlabPeriod = 24.0;
const float kStartLine = 0.0;  // world z, like the next
const float kFirstDash = 6.0;

// The share of a pixel, `pixel` wide, that a line covers whose centre is `offset` away.
float Line(float offset, float width, float pixel) {
    return clamp((0.5 * width - abs(offset)) / pixel + 0.5, 0.0, min(width / pixel, 1.0));
}

// To the nearest multiple of `period`.
float Offset(float position, float period) { return position - period * round(position / period); }

// 1 and -1 by turns, fading to 0 where a pixel spans both.
float SquareWave(float position, float period, float pixel) {
    float wave = clamp((0.25 * period - abs(Offset(position, period))) * 2.0 / pixel, -1.0, 1.0);
    return wave * (1.0 - smoothstep(0.25 * period, 0.6 * period, pixel));
}

void main() {
    vec2 pixel = fwidth(onTrack) + 1e-4;
    float fromLaneLine = Offset(onTrack.x + _HalfWidth, _LaneWidth);
    float fromEdge = _HalfWidth - abs(onTrack.x);

    // Slabs of two shades flick past to show speed, and the middle of each lane is worn a little darker.
    float wear = smoothstep(0.1, 0.4, abs(fromLaneLine) / _LaneWidth);
    vec3 albedo = tint * (1.03 + 0.03 * SquareWave(onTrack.y, kSlabPeriod, pixel.y) - 0.06 * wear);

    float dash = Line(Offset(onTrack.y, kDashPeriod), 5.0, min(pixel.y, kDashPeriod)) * step(kFirstDash, worldPosition.z);
    float paint = Line(fromLaneLine, 0.26, pixel.x) * dash * step(1.0, fromEdge) + Line(fromEdge - 0.45, 0.22, pixel.x);
    paint = max(paint, Line(worldPosition.z - kStartLine, 0.4, pixel.y) * step(0.45, fromEdge));

    float pastFinish = worldPosition.z - _FinishDistance;
    float band = Line(pastFinish, 4.0, pixel.y);
    float chequer = 0.5 + 0.5 * SquareWave(onTrack.x + 0.5, 2.0, pixel.x) * SquareWave(pastFinish + 0.5, 2.0, pixel.y);
    paint = mix(paint, chequer, band);
    albedo = mix(albedo * (1.0 - 0.6 * band), _MarkingColor, paint);

    vec3 emission = _MarkingColor * (paint * _Glow);
    outColor = OpaqueOutput(ShadeSurface(albedo, worldPosition, normalize(worldNormal), 0.0, emission));
}
