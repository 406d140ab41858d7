// The four bands of colour that a GradientArrayController publishes.

uniform vec4 _MainColor1Arr[4];
uniform float _DistArr[3];
uniform float _Transition;

vec3 BandColor(float range) {
    vec3 color = _MainColor1Arr[0].rgb;
    for (int i = 0; i < 3; ++i) {
        color = mix(color, _MainColor1Arr[i + 1].rgb, clamp((range - _DistArr[i]) / _Transition + 0.5, 0.0, 1.0));
    }
    return color;
}
