@shader "Standard/ParticleAdditive"
@queue transparent
@state blend additive, zwrite off, cull off
#define TRANSPARENT
@import "standard/UnlitPass.glsl"
