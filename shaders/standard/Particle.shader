@shader "Standard/Particle"
@queue transparent
@state blend alpha, zwrite off, cull off
#define TRANSPARENT
@import "standard/UnlitPass.glsl"
