import Tumbo.Ui
import Tumbo.Hub

RoundProgressPip {
    width: 64
    height: 64
    roundIncomplete: ahead
    roundComplete: reached

    IconBadge { id: ahead; size: 64; color: Look.mist }
    IconBadge { id: reached; size: 64; name: "wrench"; color: Look.sun }
}
