// Starts the pass of a road's surface; the importer writes the fragment stage's `main`. Markings are drawn from track
// coordinates, so they are sharp at any distance and in any bend.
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

// The size of this pixel in track coordinates.
vec2 PixelOnTrack() { return fwidth(onTrack) + 1e-4; }

float FromEdge() { return _HalfWidth - abs(onTrack.x); }

float FromLaneLine() { return Offset(onTrack.x + _HalfWidth, _LaneWidth); }

// Slabs of two shades flick past to show speed, and the middle of each lane is worn a little darker.
vec3 Asphalt(vec2 pixel) {
    float wear = smoothstep(0.1, 0.4, abs(FromLaneLine()) / _LaneWidth);
    return tint * (1.03 + 0.03 * SquareWave(onTrack.y, kSlabPeriod, pixel.y) - 0.06 * wear);
}

float EdgeLines(vec2 pixel) { return Line(FromEdge() - 0.45, 0.22, pixel.x); }

float LaneDashes(vec2 pixel) {
    float dash = Line(Offset(onTrack.y, kDashPeriod), 5.0, min(pixel.y, kDashPeriod));
    return Line(FromLaneLine(), 0.26, pixel.x) * dash * step(kFirstDash, worldPosition.z) * step(1.0, FromEdge());
}

// Lights a surface that `paint` covers with markings, and adds the start and the finish line to those.
vec4 MarkedRoad(vec3 albedo, vec3 emission, float paint, vec2 pixel) {
    paint = max(paint, Line(worldPosition.z - kStartLine, 0.4, pixel.y) * step(0.45, FromEdge()));

    float pastFinish = worldPosition.z - _FinishDistance;
    float band = Line(pastFinish, 4.0, pixel.y);
    float chequer = 0.5 + 0.5 * SquareWave(onTrack.x + 0.5, 2.0, pixel.x) * SquareWave(pastFinish + 0.5, 2.0, pixel.y);
    paint = mix(paint, chequer, band);
    albedo = mix(albedo * (1.0 - 0.6 * band), _MarkingColor, paint);

    emission = mix(emission * (1.0 - band), _MarkingColor * _Glow, paint);
    return OpaqueOutput(ShadeSurface(albedo, worldPosition, normalize(worldNormal), emission));
}
