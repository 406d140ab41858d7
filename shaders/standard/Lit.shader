@shader "Standard/Lit"
@import "standard/LitPass.glsl"
