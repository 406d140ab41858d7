// One step of the blur pyramid: four diagonal taps, TAP_REACH input texels from the output texel's centre.
#include "terrain/Maps.glsl"

layout(local_size_x = 8, local_size_y = 8) in;
uniform sampler2D InputTex;
layout(r32f, binding = 0) writeonly uniform image2D OutputTex;
uniform vec2 _InputSize;  // of one input texel, in texture coordinates

void main() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    ivec2 size = imageSize(OutputTex);
    if (any(greaterThanEqual(texel, size))) return;
    vec2 uv = (vec2(texel) + 0.5) / vec2(size);
    vec2 rising = _InputSize * TAP_REACH;
    vec2 falling = vec2(rising.x, -rising.y);
    float sum = SampleBilinear(InputTex, uv + rising) + SampleBilinear(InputTex, uv - rising) +
                SampleBilinear(InputTex, uv + falling) + SampleBilinear(InputTex, uv - falling);
    imageStore(OutputTex, texel, vec4(sum * 0.25));
}
