@shader "UI/Picture"
@import "ui/Element.glsl"

@fragment
uniform sampler2D _MainTex;

void main() { outColor = tint * texture(_MainTex, uv); }
