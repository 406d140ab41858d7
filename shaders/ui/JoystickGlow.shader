// A joystick's base, lit from the side that it is pushed to.
@shader "UI/JoystickGlow"
@vector _GlowCenter 0.5 0.85 0 0
@color _GlowColor 0.45 0.85 1 0.9
@import "ui/Element.glsl"

@fragment
uniform sampler2D _MainTex;
uniform vec2 _GlowCenter;  // texture units
uniform vec4 _GlowColor;

void main() {
    vec4 base = texture(_MainTex, uv);
    float inside = 1.0 - smoothstep(0.45, 0.47, distance(uv, vec2(0.5)));
    float glow = _GlowColor.a * inside * (1.0 - smoothstep(0.0, 0.45, distance(uv, _GlowCenter)));
    outColor = tint * vec4(max(base.rgb, _GlowColor.rgb * glow), mix(base.a, 1.0, glow));
}
