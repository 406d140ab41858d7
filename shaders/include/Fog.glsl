// The sky's gradient, and the distance fog that melts into it.
#include "include/Transforms.glsl"

uniform float _FogStart;
uniform float _FogRcpRange;
uniform float _FogEditorMultiplier;
uniform vec3 _SkyboxTopColor;
uniform vec3 _SkyboxHorizonColor;
uniform vec3 _SkyboxBottomColor;

// The sky's colour in a direction whose unit vector has this y.
vec3 SkyGradient(float height) {
    float toHorizon = 1.0 - min(abs(height) * 1.4, 1.0);
    vec3 pole = height > 0.0 ? _SkyboxTopColor : _SkyboxBottomColor;
    return mix(pole, _SkyboxHorizonColor, toHorizon * toHorizon);
}

float FogAtDistance(float range) {
    return clamp((range - _FogStart) * _FogRcpRange, 0.0, 1.0) * _FogEditorMultiplier;
}

float FogAmount(vec3 worldPosition) { return FogAtDistance(distance(worldPosition, _CameraPosition)); }

vec3 ApplyFog(vec3 color, vec3 worldPosition) {
    vec3 fromEye = worldPosition - _CameraPosition;
    float range = length(fromEye);
    return mix(color, SkyGradient(fromEye.y / max(range, 1e-4)), FogAtDistance(range));
}
