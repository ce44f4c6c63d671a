import QtQuick 2.15

// The project's trail behind the pointer and the fingers (its "mouse trail" settings): dots of
// the trail's colour, or each of a random one, and size, that fade and shrink away. Drawn above
// the scene it fills and taking no input: the pointer hovering is watched by a handler that
// takes nothing, pressed moves and touches come from the pointers model (the context property
// "pointersModel"), in this item's coordinates. Each dot is an item of its own, named
// "trailDot"; at most `maximumDots` live at once.
//
//   pointers     the pointers model
//   active       the project shows the trail (off by default)
Item {
    id: trail

    property QtObject pointers: null
    readonly property QtObject magazine: scene.magazine
    readonly property bool active: magazine !== null && magazine.particlesVisible
    readonly property real dotSize: magazine ? Math.max(5, Math.min(50, magazine.particlesSize)) : 5
    readonly property color dotColor: magazine ? scene.color(magazine.particlesColor, scene.darkMode) : "transparent"
    readonly property bool randomColor: magazine !== null && magazine.particlesRandomColor
    property int lifetime: 500
    property int maximumDots: 120
    property int dots: 0
    property point last: Qt.point(-1e6, -1e6)

    objectName: "mouseTrail"
    z: 1000

    // A new dot once the pointer has gone a third of a dot from the last one.
    function add(x, y) {
        if (!active || dots >= maximumDots)
            return;
        const step = dotSize / 3;
        if (Math.abs(x - last.x) < step && Math.abs(y - last.y) < step)
            return;
        last = Qt.point(x, y);
        dotComponent.createObject(trail, {
            "x": x - dotSize / 2,
            "y": y - dotSize / 2,
            "size": dotSize,
            "color": randomColor ? Qt.hsla(Math.random(), 0.85, 0.55, 1) : dotColor
        });
    }

    Component {
        id: dotComponent
        Rectangle {
            id: dot
            property real size: 5
            objectName: "trailDot"
            width: size
            height: size
            radius: size / 2
            Component.onCompleted: trail.dots += 1
            Component.onDestruction: trail.dots -= 1
            ParallelAnimation {
                running: true
                NumberAnimation { target: dot; property: "opacity"; from: 1; to: 0; duration: trail.lifetime }
                NumberAnimation { target: dot; property: "scale"; from: 1; to: 0.3; duration: trail.lifetime }
                onFinished: dot.destroy()
            }
        }
    }

    // Made only while the trail shows: a hover handler makes its item take the hover, which then
    // never reaches the page items below, whose "Mouse over" and "Mouse out" it would silence.
    Loader {
        anchors.fill: parent
        active: trail.active
        sourceComponent: Item {
            HoverHandler {
                onPointChanged: {
                    if (hovered)
                        trail.add(point.position.x, point.position.y);
                }
            }
        }
    }

    Connections {
        target: trail.active ? trail.pointers : null
        function onMouseChanged() {
            if (trail.pointers.mouseVisible)
                trail.add(trail.pointers.mouseX, trail.pointers.mouseY);
        }
        function onTouchesChanged() {
            const touches = trail.pointers.touches;
            for (let i = 0; i < touches.length; ++i)
                trail.add(touches[i].x, touches[i].y);
        }
    }
}
