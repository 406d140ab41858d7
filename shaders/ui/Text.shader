// Draws glyphs from a distance field. uv2 holds, in texels: how far to grow the glyph, how far to blur its edge, and
// the distance between the field's values 0 and 1.
@shader "UI/Text"
#define EXTRA_CHANNELS
@import "ui/Element.glsl"

@fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

void main() {
    float inside = (texture(_MainTex, uv).r - 0.5) * uv2.z + uv2.x;
    float texelsPerPixel = length(dFdx(uv) * _MainTex_TexelSize.zw);
    // A wider edge than the field has room for would show the glyph's quad.
    float edge = min(texelsPerPixel + uv2.y, uv2.z - 2.0 * uv2.x);
    outColor = vec4(tint.rgb, tint.a * clamp(inside / edge + 0.5, 0.0, 1.0));
}
