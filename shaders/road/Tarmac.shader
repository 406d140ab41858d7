@shader "Road/Tarmac"
@import "road/RoadPass.glsl"

void main() {
    vec2 pixel = PixelOnTrack();
    outColor = MarkedRoad(Asphalt(pixel), vec3(0.0), LaneDashes(pixel) + EdgeLines(pixel), pixel);
}
