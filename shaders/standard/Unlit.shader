@shader "Standard/Unlit"
@import "standard/UnlitPass.glsl"
