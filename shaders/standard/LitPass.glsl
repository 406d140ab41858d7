// The properties and the pass of the lit shaders.
@color _Color 1 1 1 1
@texture _MainTex white
@color _EmissionColor 0 0 0 1
@float _Glow 0
@float _FlashAmount 0
@float _Glossiness 0
@keywords _TEXTURE _EMISSION _POP _STATIC_SHADOW_RECEIVER_SECONDARY

@pass Forward
#include "include/Surface.glsl"
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec4 tint;
#ifdef _TEXTURE
VARYING vec2 uv;
#endif

@vertex
#include "include/Pops.glsl"
uniform vec4 _Color;
uniform vec4 _MainTex_ST;

void main() {
    worldPosition = ObjectToWorldPoint(inPosition);
#ifdef _POP
    worldPosition = ApplyPops(worldPosition);
#endif
    worldNormal = ObjectToWorldNormal(inNormal);
    tint = inColor * _Color;
#ifdef _TEXTURE
    uv = inUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    gl_Position = WorldToClip(worldPosition);
}

@fragment
uniform sampler2D _MainTex;
uniform vec3 _EmissionColor;
uniform float _Glow;
uniform float _FlashAmount;
uniform float _Glossiness;

void main() {
    vec4 albedo = tint;
#ifdef _TEXTURE
    albedo *= texture(_MainTex, uv);
#endif
#ifdef FADE
    if (albedo.a < 0.02) discard;
#endif
    // Black unless a glowing material sets it: adding it always, not under a keyword, spares each variant a twin.
    vec3 emission = albedo.rgb * _Glow + _FlashAmount + _EmissionColor;
    vec3 color = ShadeSurface(albedo.rgb, worldPosition, normalize(worldNormal), _Glossiness, emission);
#ifdef TRANSPARENT
    outColor = vec4(color, albedo.a);
#else
    outColor = OpaqueOutput(color);
#endif
}
