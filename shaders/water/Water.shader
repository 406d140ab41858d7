// Opaque toy water for a level, upward-facing grid: rolling waves, drifting glints and the sky at glancing angles.
//
// _SHORE: pales towards the banks and foams at them. It reads a terrain's height map, `_BedMap`, which spans the box
// from `_BedMin` of the size `_BedSize`.
// _REFLECTION: mirrors `_ReflectionCube` in place of the plain sky.
@shader "Water/Waves"
@queue 2100
@color _DeepColor 0.05 0.5 0.85 1
@color _ShallowColor 0.25 0.88 0.88 1
@color _FoamColor 1 1 1 1
@float _WaveHeight 0.18
@float _WaveLength 14
@float _WaveSpeed 1.2
@float _ShoreDepth 3.5
@float _Reflectivity 0.6
@vector _Flow 0 0 0 0
@keywords _SHORE _REFLECTION

@pass Forward
#include "include/Surface.glsl"
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING float depth;

@vertex
#include "terrain/Maps.glsl"
uniform float _WaveHeight;  // m
uniform float _WaveLength;  // m
uniform float _WaveSpeed;   // rad/s
uniform float _ShoreDepth;  // at which the water has its deep colour, m
uniform sampler2D _BedMap;
uniform vec3 _BedMin;
uniform vec3 _BedSize;

// The height of one train of waves, and its slopes along x and z.
vec3 Wave(vec2 point, vec2 wavenumber, float phase) {
    float angle = dot(point, wavenumber) + phase;
    return vec3(sin(angle), cos(angle) * wavenumber);
}

float DepthAt(vec3 point) {
#ifdef _SHORE
    vec2 uv = (point.xz - _BedMin.xz) / _BedSize.xz;
    if (uv == clamp(uv, 0.0, 1.0)) return point.y - (_BedMin.y + SampleBilinear(_BedMap, uv) * _BedSize.y);
#endif
    return _ShoreDepth;
}

void main() {
    worldPosition = ObjectToWorldPoint(inPosition);
    float wavenumber = 6.2832 / _WaveLength;
    float phase = _Time * _WaveSpeed;
    vec3 waves = _WaveHeight * (0.6 * Wave(worldPosition.xz, wavenumber * vec2(0.8, 0.6), phase) +
                                0.4 * Wave(worldPosition.xz, wavenumber * vec2(-1.1, 0.9), phase * 1.3));
    // Far waves are finer than the grid that carries them, and would open its seams.
    waves *= 1.0 - smoothstep(35.0, 55.0, distance(worldPosition.xz, _CameraPosition.xz));
    worldPosition.y += waves.x;
    worldNormal = vec3(-waves.y, 1.0, -waves.z);
    depth = DepthAt(worldPosition);
    gl_Position = WorldToClip(worldPosition);
}

@fragment
uniform vec3 _DeepColor;
uniform vec3 _ShallowColor;
uniform vec3 _FoamColor;
uniform float _ShoreDepth;
uniform float _Reflectivity;
uniform vec2 _Flow;  // m/s
uniform samplerCube _ReflectionCube;

// A triangle wave from 0 to 1: on a software renderer, far cheaper than a sine.
vec2 Zigzag(vec2 x) { return abs(fract(x) * 2.0 - 1.0); }

// Short crests, from two patterns that bend each other as they drift.
float Glints(vec2 point) {
    vec2 bend = Zigzag(point.yx * vec2(0.083, 0.061) + _Time * vec2(0.07, -0.05));
    vec2 crests = Zigzag(point * vec2(0.13, 0.31) + bend * 0.7 + _Time * vec2(0.03, 0.09));
    return smoothstep(0.74, 0.78, crests.x * crests.y);
}

void main() {
    vec3 fromEye = worldPosition - _CameraPosition;
    float range = length(fromEye);
    vec3 normal = normalize(worldNormal);
    vec3 mirrored = reflect(fromEye / range, normal);
#ifdef _REFLECTION
    vec3 surroundings = textureLod(_ReflectionCube, vec3(mirrored.x, abs(mirrored.y), mirrored.z), 0.0).rgb;
#else
    vec3 surroundings = SkyGradient(abs(mirrored.y));
#endif
    float glancing = 1.0 - abs(mirrored.y);

    vec3 albedo = mix(_ShallowColor, _DeepColor, clamp(depth / _ShoreDepth, 0.0, 1.0));
    float glint = Glints(worldPosition.xz - _Flow * _Time) * clamp(1.2 - range / 110.0, 0.0, 1.0);
    float foam = 1.0 - smoothstep(0.3, 0.36, depth + 0.18 * Zigzag(vec2(_Time * 0.25)).x - 0.3 * glint);
    albedo = mix(albedo, _FoamColor, max(foam, 0.45 * glint));
    vec3 color = albedo * Diffuse(normal, 1.0);
    color = mix(color, surroundings, _Reflectivity * glancing * glancing * glancing * (1.0 - foam));
    outColor = OpaqueOutput(mix(color, SkyGradient(fromEye.y / range), FogAtDistance(range)));
}
