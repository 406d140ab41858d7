// A rounded plate with a two-tone face, a lip, a rim and a drop shadow, computed rather than sampled so that it is
// sharp at any size. The vertex colour is the top colour, uv2 the bottom colour, and uv1 the position in the whole
// image. It is drawn as a sliced image that is all border, with uv counting from the centre of the nearest of the
// face's corner circles.
@shader "UI/TwoTone"
#define EXTRA_CHANNELS
@import "ui/Element.glsl"

@fragment
// Lengths are in corner radii.
uniform float _Lip;     // below the face
uniform float _Shadow;  // how far it falls
uniform float _Margin;  // around the plate, for the shadow's blur and the smooth edge

const float kRim = 0.13;

// The signed distance from the face, were it stretched by `drop` at the bottom.
float Outside(vec2 corner, float drop) {
    float y = corner.y > 0.0 ? corner.y : max(-corner.y - drop, 0.0);
    return length(vec2(corner.x, y)) - 1.0;
}

float Coverage(float outside, float edge) { return clamp(0.5 - outside / edge, 0.0, 1.0); }

void main() {
    vec2 corner = uv;
    vec2 slope = sqrt(dFdx(corner) * dFdx(corner) + dFdy(corner) * dFdy(corner));
    float pixel = max(max(slope.x, slope.y), 1e-4);

    float face = Outside(corner, 0.0) + kRim;
    float plate = Outside(corner, _Lip);
    float shadow = Outside(corner, _Lip + _Shadow);

    float upper = Coverage(0.56 - uv1.y, fwidth(uv1.y));
    vec3 color = mix(uv2.rgb, tint.rgb, clamp(1.15 * uv1.y - 0.3 + 0.25 * upper, 0.0, 1.0));
    float gleam = Coverage(-face - 0.13, pixel) * smoothstep(0.1, 0.8, corner.y);
    color = mix(color, vec3(1.0), 0.45 * gleam);

    // Squaring darkens and saturates, where scaling alone would turn the colour muddy.
    vec3 shade = mix(uv2.rgb, uv2.rgb * uv2.rgb, 0.45);
    color = mix(0.76 * shade, color, Coverage(face, pixel));
    color = mix(0.36 * shade, color, Coverage(plate + kRim, pixel));

    float solid = Coverage(plate, pixel);
    float alpha = mix(0.3 * (1.0 - smoothstep(-_Margin, _Margin, shadow)) * clamp(0.7 - corner.y, 0.0, 1.0), 1.0, solid);
    outColor = vec4(color * solid / max(alpha, 1e-4), alpha * tint.a);
}
