import Tumbo.Ui
import Tumbo.Hub

// The tune-up and its rounds. The robot in the picture moves its part with every arrow.
TuneUpBoard {
    id: board

    readonly property list<Item> titles: [headTitle, liftTitle, treadsTitle]
    readonly property TuneUp tuneUp: TuneUp {
        board: board

        TuneUpActivityRoundData { numSymbols: 4; symbolRevealDelay: 0.6 }
        TuneUpActivityRoundData { numSymbols: 5; symbolRevealDelay: 0.5 }
        TuneUpActivityRoundData { numSymbols: 6; symbolRevealDelay: 0.45 }
        TuneUpActivityRoundData { numSymbols: 6; symbolRevealDelay: 0.35 }
    }
    readonly property var cues: ({
        [TuneUp.REVEAL_SYMBOLS]: {text: "#care.repair.hint.watch", mood: "curious"},
        [TuneUp.ENTER_SYMBOLS]: {text: "#care.repair.hint.copy", mood: "neutral"},
        [TuneUp.PATTERN_MISMATCH]: {text: "#care.repair.hint.oops", mood: "dizzy"},
        [TuneUp.PATTERN_MATCHED]: {text: "#care.repair.hint.send", mood: "happy"},
        [TuneUp.PLAY_REPAIR_SEQUENCE]: {text: "#care.repair.hint.look", mood: "wink"},
        [TuneUp.REPAIR_SEQUENCE_INTERRUPTED]: {text: "#care.repair.hint.look", mood: "surprised"},
        [TuneUp.RESPOND_PART_REPAIRED]: {text: "#care.repair.hint.fixed", mood: "love"},
        [TuneUp.WAIT_FOR_NEXT_ROUND]: {text: "#care.repair.hint.fixed", mood: "love"},
    })
    readonly property var cue: cues[tuneUp.state] ?? {text: "#care.repair.hint.ready", mood: "hurt"}
    property real pose: 0 // from -1, down, to 1
    property bool hasSparkles: true

    component PartTitle: HeadingLabel { anchors.fill: parent; color: dimmer.visible ? Look.cream : Look.ink }
    component ArrowButton: CardButton {
        property alias arrowRotation: arrow.rotation

        width: 380
        height: 200

        Icon { id: arrow; anchors.centerIn: parent; size: 130; sprite: "art/arrow.svg"; color: Look.ink }
    }
    component WrongMark: IconBadge { y: -20; size: 84; sprite: "art:controls/close"; color: Look.coral }

    anchors.fill: parent
    upButton: up
    downButton: down
    upButtonWrongIndicator: upWrong
    downButtonWrongIndicator: downWrong
    calibrateButton: calibrate
    roundPipPrefab: "RoundProgressPip.qml"
    roundPipAnchor: pips
    updownArrowPrefab: "UpDownArrow.qml"
    updownArrowAnchor: arrows
    robotRespondingDimmerPanel: dimmer
    revealProgressBar: revealBar

    onArrowActed: isUp => {
        pose = isUp ? 1 : -1
        rest.restart()
    }

    Timer { id: rest; interval: Look.springy; onTriggered: board.pose = 0 }
    Item {
        anchors { left: table.left; right: table.right; bottom: table.bottom }
        height: 200

        ArrowButton { id: up; x: (parent.width - Look.margin) / 2 - width; color: Look.sky }
        ArrowButton { id: down; x: (parent.width + Look.margin) / 2; color: Look.sun; arrowRotation: 180 }
        WrongMark { id: upWrong; x: up.x + up.width - 64 }
        WrongMark { id: downWrong; x: down.x + down.width - 64 }
        PrimaryButton {
            id: calibrate
            anchors.centerIn: parent
            width: 760
            height: 170
            text: "#care.repair.calibrate"
            fontSize: Look.headingSize
            icon: "wrench"
            color: Look.mint

            Sparkles { anchors { fill: parent; margins: -Look.smallGap } looping: board.sparklesLoop && board.hasSparkles }
        }
    }
    Panel { id: dimmer; anchors { fill: parent; margins: -Look.smallGap } color: Look.night; visible: false }
    Workbench {
        id: bench

        property real roll: treadsTitle.visible ? board.pose : 0

        robot.mood: board.cue.mood
        robot.headTilt: headTitle.visible ? -14 * board.pose : 0
        robot.lift: liftTitle.visible ? 0.4 + 0.4 * board.pose : 0
        robot.scale: 1 + 0.1 * roll

        Behavior on roll { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }

        Sparkles { anchors.fill: parent; starSize: 80; looping: board.cue.mood === "love" }
    }
    Item {
        id: table
        anchors { left: bench.right; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: Look.margin }

        Item {
            anchors { left: parent.left; right: pips.left; rightMargin: Look.gap }
            height: 90

            PartTitle { id: headTitle; text: "#care.repair.tuneUp.head" }
            PartTitle { id: liftTitle; text: "#care.repair.tuneUp.lift" }
            PartTitle { id: treadsTitle; text: "#care.repair.tuneUp.treads" }
        }
        Row { id: pips; anchors { right: parent.right; rightMargin: Look.smallGap } y: 13; spacing: Look.smallGap }
        BodyLabel { y: 90; width: parent.width; height: 64; maxLines: 1; text: board.cue.text; color: dimmer.visible ? Look.softCream : Look.softInk }
        Row { id: arrows; anchors.horizontalCenter: parent.horizontalCenter; y: 196; spacing: 28 }
        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            width: 700
            height: 14
            color: revealBar.visible ? Look.mist : "transparent"

            Panel { id: revealBar; width: 700; height: 14; color: Look.lilac }
        }
    }
}
