// The properties and the pass of the unlit and particle shaders.
@color _Color 1 1 1 1
@texture _MainTex white

@pass Forward
#include "include/Fog.glsl"
#include "include/Output.glsl"
VARYING vec3 worldPosition;
VARYING vec4 tint;
VARYING vec2 uv;

@vertex
uniform vec4 _Color;
uniform vec4 _MainTex_ST;

void main() {
    worldPosition = ObjectToWorldPoint(inPosition);
    tint = inColor * _Color;
    uv = inUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = WorldToClip(worldPosition);
}

@fragment
uniform sampler2D _MainTex;

void main() {
    vec4 color = tint * texture(_MainTex, uv);
#ifdef TRANSPARENT
    outColor = vec4(color.rgb, color.a * (1.0 - FogAmount(worldPosition)));
#else
    outColor = OpaqueOutput(ApplyFog(color.rgb, worldPosition));
#endif
}
