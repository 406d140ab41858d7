@shader "Hidden/Fxaa"

@pass
@state ztest always, zwrite off, cull off
#include "include/Fxaa.glsl"

@fragment
void main() { outColor = SmoothedPixel(); }
