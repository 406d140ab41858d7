// Opaque toy water for a level, upward-facing grid: rolling waves, drifting glints and the sky at glancing angles.
//
// _SHORE: pales towards the banks, where surf runs in. It reads `_BedMap`, which the Soundings pass makes from the
// height map of a terrain that fills the box from `_BedMin` of the size `_BedSize`.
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

uniform float _ShoreDepth;  // at which the water has its deep colour, m
uniform vec3 _BedMin;
uniform vec3 _BedSize;

@pass Forward
#include "include/Surface.glsl"
VARYING vec3 worldPosition;
VARYING vec3 swell;  // the waves' height, and their slopes along x and z

@vertex
uniform float _WaveHeight;  // m
uniform float _WaveLength;  // m
uniform float _WaveSpeed;   // rad/s

vec3 Wave(vec2 point, vec2 wavenumber, float phase) {
    float angle = dot(point, wavenumber) + phase;
    return vec3(sin(angle), cos(angle) * wavenumber);
}

void main() {
    worldPosition = ObjectToWorldPoint(inPosition);
    float wavenumber = 6.2832 / _WaveLength;
    float phase = _Time * _WaveSpeed;
    swell = _WaveHeight * (0.6 * Wave(worldPosition.xz, wavenumber * vec2(0.8, 0.6), phase) +
                           0.4 * Wave(worldPosition.xz, wavenumber * vec2(-1.1, 0.9), phase * 1.3));
    // Far waves are finer than the grid that carries them, and would open its seams.
    swell *= 1.0 - smoothstep(35.0, 55.0, distance(worldPosition.xz, _CameraPosition.xz));
    worldPosition.y += swell.x;
    gl_Position = WorldToClip(worldPosition);
}

@fragment
#include "include/Noise.glsl"
uniform vec3 _DeepColor;
uniform vec3 _ShallowColor;
uniform vec3 _FoamColor;
uniform float _Reflectivity;
uniform vec2 _Flow;  // m/s
uniform sampler2D _BedMap;
uniform samplerCube _ReflectionCube;

// Two trains of ripples that bend each other as they drift, each from -1 to 1.
vec2 Ripples(vec2 point) {
    vec2 bend = Undulate(point.yx * vec2(0.053, 0.071) + _Time * vec2(0.07, -0.05));
    bend += 0.6 * Undulate((point.xx + point.yy * vec2(0.7, -1.3)) * vec2(0.031, 0.113) + _Time * 0.04);
    return Undulate(point * vec2(0.12, 0.27) + bend * vec2(0.3, 0.24) + _Time * vec2(0.04, 0.13));
}

// From 0 at the bank to 1 at the shore depth.
float Depth() {
#ifdef _SHORE
    vec2 uv = (worldPosition.xz - _BedMin.xz) / _BedSize.xz;
    float sounding = textureLod(_BedMap, uv, 0.0).r;
    return uv == clamp(uv, 0.0, 1.0) ? sounding : 1.0;
#else
    return 1.0;
#endif
}

// A white hem along the bank, and lines that run in towards it.
float Surf(float depth, vec2 ripples) {
    float metres = depth * _ShoreDepth + 0.05 * ripples.x;
    float hem = 1.0 - smoothstep(0.24, 0.3, metres + swell.x);
    float line = Undulate(metres * 1.5 + _Time * 0.22) + 0.12 * ripples.y;
    return max(hem, 0.75 * smoothstep(0.0, 0.15, line - 0.35 - 0.55 * metres));
}

void main() {
    vec3 fromEye = worldPosition - _CameraPosition;
    float range = length(fromEye);
    vec2 ripples = Ripples(worldPosition.xz - _Flow * _Time) * clamp(1.25 - range / 200.0, 0.0, 1.0);
    vec3 normal = normalize(vec3(0.022 * ripples.x - 0.4 * swell.y, 1.0, 0.016 * ripples.y - 0.4 * swell.z));
    vec3 mirrored = reflect(fromEye / range, normal);
    mirrored.y = abs(mirrored.y);
#ifdef _REFLECTION
    vec3 surroundings = textureLod(_ReflectionCube, mirrored, 0.0).rgb;
#else
    vec3 surroundings = SkyGradient(mirrored.y);
#endif

    float depth = Depth();
    float crest = ripples.x + ripples.y;
    float foam = max(Surf(depth, ripples), 0.4 * smoothstep(1.76, 1.84, crest));
    vec3 albedo = mix(_ShallowColor, _DeepColor, depth) * (1.0 + 0.025 * crest + 0.25 * swell.x);
    vec3 color = mix(albedo, _FoamColor, foam) * Diffuse(normal, 1.0);

    float glancing = 1.0 - mirrored.y;
    color = mix(color, surroundings, _Reflectivity * glancing * glancing * (1.0 - foam));
    color += _SunColor * (0.7 * smoothstep(0.994, 0.998, dot(mirrored, _SunDirection)));
    outColor = OpaqueOutput(mix(color, SkyGradient(fromEye.y / range), FogAtDistance(range)));
}

// Eight bits of depth are filtered by every GPU, which the height map's floats are not.
@pass Soundings
@state zwrite off, ztest always, cull off
#include "include/Fullscreen.glsl"

@fragment
#include "terrain/Maps.glsl"
uniform float _WaterLevel;  // world y

void main() {
    float bed = _BedMin.y + SampleBilinear(_MainTex, uv) * _BedSize.y;
    outColor = vec4((_WaterLevel - bed) / _ShoreDepth);
}
