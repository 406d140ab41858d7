// Draws glyphs from a distance field. uv2 holds, in texels: how far to grow the glyph, how far to blur its edge, and
// the distance between the field's values 0 and 1.
@shader "UI/Text"
#define EXTRA_CHANNELS
@import "ui/Element.glsl"

@fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

// A sampler's own filter may round to 8 bits, which frays the edges of large type.
float Field() {
    vec2 texel = uv * _MainTex_TexelSize.zw - 0.5;
    vec2 cell = floor(texel);
    vec4 corners = textureGather(_MainTex, (cell + 1.0) * _MainTex_TexelSize.xy);
    vec2 rows = mix(corners.wx, corners.zy, texel.x - cell.x);
    return mix(rows.x, rows.y, texel.y - cell.y);
}

void main() {
    float inside = (Field() - 0.5) * uv2.z + uv2.x;
    float texelsPerPixel = length(dFdx(uv) * _MainTex_TexelSize.zw);
    // A wider edge than the field has room for would show the glyph's quad.
    float edge = min(texelsPerPixel + uv2.y, uv2.z - 2.0 * uv2.x);
    outColor = vec4(tint.rgb, tint.a * clamp(inside / edge + 0.5, 0.0, 1.0));
}
