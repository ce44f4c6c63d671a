import QtQuick 2.15

// The "Transition" page change: the new page (the layer's `source`) shows through a mask that
// grows with `progress` (0: none of it, 1: all of it) in one of the project's nine patterns
// (CStyleMagazine::VideoMaskType: arrows, burn, cards, circles, drip, dynamic, shatter,
// spiral, stripes). Patterns that travel run along `vertical`, and the other way round when
// `backward`. A shader: on the software scene graph the page changer cross-fades instead.
ShaderEffect {
    property var source
    property real progress: 0
    property real pattern: 0
    property bool vertical: false
    property bool backward: false
    // Width over height, so that circles stay round on any page.
    property real aspect: height > 0 ? width / height : 1

    fragmentShader: "
        varying highp vec2 qt_TexCoord0;
        uniform sampler2D source;
        uniform lowp float qt_Opacity;
        uniform highp float progress;
        uniform highp float pattern;
        uniform bool vertical;
        uniform bool backward;
        uniform highp float aspect;

        highp float hash(highp vec2 p) {
            return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
        }
        highp float noise(highp vec2 p) {
            highp vec2 i = floor(p);
            highp vec2 f = fract(p);
            f = f * f * (3.0 - 2.0 * f);
            return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x),
                       mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
        }

        void main() {
            highp vec2 uv = qt_TexCoord0;
            // along: the way the change travels; across: the other axis.
            highp float along = vertical ? uv.y : uv.x;
            highp float across = vertical ? uv.x : uv.y;
            if (backward)
                along = 1.0 - along;
            highp vec2 centred = vec2((uv.x - 0.5) * aspect, uv.y - 0.5);
            int kind = int(pattern + 0.5);
            // When each point of the page turns to the new one, 0..1.
            highp float m = along;
            if (kind == 0) {         // arrows: chevrons pointing the way
                m = along * 0.75 + 0.25 * abs(fract(across * 4.0) - 0.5) * 2.0;
            } else if (kind == 1) {  // burn: a ragged front of noise
                m = along * 0.5 + 0.5 * noise(uv * 9.0);
            } else if (kind == 2) {  // cards: a grid of cells, one after another
                highp vec2 cell = floor(vec2(along, across) * vec2(6.0, 4.0));
                m = (cell.x * 4.0 + cell.y) / 24.0;
            } else if (kind == 3) {  // circles: dots that grow until they join
                highp vec2 spot = fract(centred * 8.0) - 0.5;
                m = length(spot) * 1.41;
            } else if (kind == 4) {  // drip: streaks of different lengths running down the page
                m = along * 0.6 + 0.4 * hash(vec2(floor(across * 40.0), 1.0));
            } else if (kind == 5) {  // dynamic: a wavy ring opening from the middle
                highp float angle = atan(centred.y, centred.x);
                m = length(centred) * 1.2 + 0.08 * sin(angle * 7.0);
            } else if (kind == 6) {  // shatter: shards of the old page drop away at random
                highp vec2 shard = floor(uv * vec2(10.0, 8.0) + 0.5 * vec2(noise(uv * 3.0)));
                m = hash(shard);
            } else if (kind == 7) {  // spiral: a sweep winding out from the middle
                highp float turn = atan(centred.y, centred.x) / 6.2831853 + 0.5;
                m = fract(turn + length(centred) * 2.0) * 0.5 + length(centred) * 0.6;
            } else if (kind == 8) {  // stripes: bands that fill at once, a little staggered
                m = fract(across * 12.0) * 0.7 + along * 0.3;
            }
            m = clamp(m, 0.0, 1.0);
            highp float edge = 0.05;
            highp float shown = smoothstep(m, m + edge, progress * (1.0 + edge));
            gl_FragColor = texture2D(source, uv) * shown * qt_Opacity;
        }"
}
