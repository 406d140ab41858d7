// Panes of glowing glass, in bands of colour by their distance from the camera, with arrows of light running ahead.
@shader "Road/Starlight"
@import "road/RoadPass.glsl"
#include "include/Bands.glsl"
#include "include/Noise.glsl"

const float kPaneLength = 6.0;    // m
const float kArrowPeriod = 36.0;  // m
const float kArrowSpeed = 9.0;    // m/s

void main() {
    vec2 pixel = PixelOnTrack();
    float range = distance(worldPosition, _CameraPosition);
    vec3 light = BandColor(range);

    vec2 paneSize = vec2(_LaneWidth, kPaneLength);
    vec2 panes = (onTrack + vec2(_HalfWidth, 0.0)) / paneSize;
    vec2 inPane = abs(fract(panes) * 2.0 - 1.0);
    float pulse = abs(fract(CellRandom(ivec2(floor(panes))).x + 0.15 * _Time) * 2.0 - 1.0);
    float rim = max(inPane.x, inPane.y);
    float glass = mix(0.1 + 0.3 * pulse + 0.3 * rim * rim * rim, 0.7, smoothstep(10.0, 90.0, range));

    float seams = max(Line(FromLaneLine(), 0.07, pixel.x), Line(Offset(onTrack.y, kPaneLength), 0.1, pixel.y));
    float toArrow = Offset(onTrack.y + 1.2 * abs(onTrack.x) - kArrowSpeed * _Time, kArrowPeriod);
    float arrow = Line(toArrow, 1.3, pixel.y + pixel.x) * step(abs(onTrack.x), _LaneWidth) *
                  smoothstep(kFirstDash, 2.0 * kFirstDash, worldPosition.z);

    vec3 emission = light * (0.4 * glass + 0.8 * seams) + (0.7 * light + 0.1) * arrow;
    outColor = MarkedRoad(tint + 0.7 * glass * light, emission, EdgeLines(pixel), pixel);
}
