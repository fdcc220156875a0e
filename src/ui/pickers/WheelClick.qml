import QtQuick
import QtMultimedia

// The tick of a turning wheel. It is a file of its own so that Qt Multimedia loads only when a wheel is first turned.
Item {
    readonly property alias playing: sound.playing

    function play() {
        sound.play()
    }

    SoundEffect { id: sound; source: "qrc:/builtin/sounds/wheel-click.wav"; volume: 0.4 }
}
