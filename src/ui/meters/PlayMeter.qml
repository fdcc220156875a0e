import Tumbo.Ui

// The play need's meter, which follows the need by itself.
NeedBar {
    id: meter

    need: "Play"

    PlayMeterWidget { playMeter: meter }
}
