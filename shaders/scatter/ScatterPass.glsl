// Merged scenery in its vertex colours. On the way out to _CullDistance it sinks by _SinkDepth, so that it is out of
// sight when the camera stops drawing it.
@queue 2010
@color _Color 1 1 1 1
@float _Glow 0
@float _Glossiness 0
@float _CullDistance 0
@float _SinkDepth 0
@keywords _STATIC_SHADOW_RECEIVER_SECONDARY

@pass Forward
#include "include/Surface.glsl"
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec3 albedo;

@vertex
uniform vec4 _Color;
uniform float _CullDistance;
uniform float _SinkDepth;

const float kSinkingShare = 0.3;  // of the distance

void main() {
    worldPosition = ObjectToWorldPoint(inPosition);
    float reach = distance(worldPosition, _CameraPosition) / max(_CullDistance, 1.0);
    worldPosition.y -= _SinkDepth * smoothstep(1.0 - kSinkingShare, 1.0, reach);
    worldNormal = ObjectToWorldNormal(inNormal);
    albedo = inColor.rgb * _Color.rgb;
    gl_Position = WorldToClip(worldPosition);
}

@fragment
uniform float _Glow;
uniform float _Glossiness;

// Matt scenery has a glossiness and a glow of 0, and looks the same: one program serves both, at the price of the
// highlight's few operations on every pixel.
void main() {
    outColor = OpaqueOutput(ShadeSurface(albedo, worldPosition, normalize(worldNormal), _Glossiness, albedo * _Glow));
}
