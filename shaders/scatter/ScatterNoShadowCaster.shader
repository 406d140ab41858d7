// For scatter that stays out of the real-time shadows. The shadow maps draw with a shader of their own, and go by the
// renderer's casting mode, so the picture is the same.
@shader "Dorvan/InstancedIndirect_VertFrag_NoShadowCaster"
@import "scatter/ScatterPass.glsl"
