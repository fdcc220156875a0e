import Tumbo.Ui

// Stars that twinkle around its edge for as long as it is looping.
Item {
    id: sparkles

    property bool looping: true
    property real starSize: 56
    property real phase: 0

    component Star: Icon {
        property Item field
        property point at // from 0 to 1
        property real delay

        x: at.x * field.width - size / 2
        y: at.y * field.height - size / 2
        size: field.starSize
        sprite: "art:props/star"
        color: Look.sun
        scale: Math.sin(Math.PI * Math.max(0, Math.min(1, (field.phase - delay) * 2)))
    }

    NumberAnimation on phase {
        running: sparkles.looping && sparkles.visible
        loops: Animation.Infinite
        alwaysRunToEnd: true
        from: 0
        to: 1
        duration: 1400
    }

    Star { field: sparkles; at: Qt.point(0, 0.1) }
    Star { field: sparkles; at: Qt.point(1, 0.85); delay: 0.1; color: Look.lilac }
    Star { field: sparkles; at: Qt.point(0.3, 1); delay: 0.2 }
    Star { field: sparkles; at: Qt.point(0.92, 0); delay: 0.3; color: Look.lilac }
    Star { field: sparkles; at: Qt.point(0.04, 0.9); delay: 0.4 }
    Star { field: sparkles; at: Qt.point(0.6, 0.02); delay: 0.5; color: Look.lilac }
}
