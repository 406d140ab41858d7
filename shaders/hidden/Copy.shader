@shader "Hidden/Copy"

@pass
@state ztest always, zwrite off, cull off
#include "include/Fullscreen.glsl"

@fragment
void main() { outColor = textureLod(_MainTex, uv, 0.0); }
