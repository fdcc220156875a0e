import QtQuick
import QtMultimedia

// The sound check's tune. It is a file of its own so that Qt Multimedia loads only when the tune is first played.
Item {
    function play() {
        tune.play()
    }

    SoundEffect { id: tune; source: "test-tone.wav" }
}
