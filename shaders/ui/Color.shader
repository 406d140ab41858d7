@shader "UI/Color"
@import "ui/Element.glsl"

@fragment
void main() { outColor = tint; }
