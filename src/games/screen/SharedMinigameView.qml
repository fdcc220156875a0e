import Tumbo.Ui
import Tumbo.Games

// The screen of every challenge: layers of background, places for the score boards, three sizes of slide, and the
// layers on which the widgets stand. The widgets and slides are the templates beside this one.
SharedMinigameView {
    id: view

    lumEventDialogName: "shared_minigame_view"
    bottomWidgetContainer: bottomLayer
    middleWidgetContainer: middleLayer
    overlayWidgetContainer: overlayLayer
    normalBackgroundCaratColor: Look.cream
    lockedBackgroundCaratColor: Look.stone
    backgroundGradient: base
    lockedBackgroundImage: locked
    middleBackgroundImage: middle
    overlayBackgroundImage: overlay

    quitGameButtonPrefab: "widgets/QuitMinigameButton.qml"
    backButtonPrefab: "widgets/GameBackButton.qml"
    titleWidgetPrefab: "widgets/ChallengeTitleWidget.qml"
    tumboStatusPrefab: "widgets/TumboStatusWidget.qml"
    challengeProgressWidgetPrefab: "widgets/ChallengeProgressWidget.qml"
    instructionsVideoButtonPrefab: "widgets/HowToPlayButton.qml"
    shelfWidgetPrefab: "widgets/ShelfWidget.qml"
    tallShelfWidgetPrefab: "widgets/TallShelfWidget.qml"
    spinnerWidgetPrefab: "widgets/SpinnerWidget.qml"
    continueButtonOffsetPrefab: "widgets/ContinueButtonOffset.qml"
    continueButtonCenterPrefab: "widgets/ContinueButtonCenter.qml"
    continueButtonRewardPrefab: "widgets/ContinueButtonReward.qml"
    scoreWidgetPrefab: "widgets/ScoreWidget.qml"
    shortScoreWidgetPrefab: "widgets/ShortScoreWidget.qml"
    slimScoreWidgetPrefab: "widgets/SlimScoreWidget.qml"
    tumboScoreContainer: tumboScore
    playerScoreContainer: playerScore
    player2ScoreContainer: player2Score
    tumboPortraitSprite: "art/tumbo.svg"
    playerPortraitSprite: "art/player.svg"
    player2PortraitSprite: "art/player2.svg"
    bannerContainer: bannerLayer
    bannerWidgetPrefab: "widgets/Banner.qml"
    difficultySelectButtonPanelPrefab: "slides/DifficultySelectButtonPanel.qml"
    fullScreenGameSlideContainer: fullSlides
    wideGameSlideContainer: wideSlides
    narrowGameSlideContainer: narrowSlides
    infoTextGameSlideContainer: infoSlides
    infoTitleLayoutElement: infoTitle
    infoRoundLayoutElement: infoRound
    infoTitleTextLabel: infoTitle
    infoRoundTextLabel: infoRound
    infoTextSlideLayoutElement: infoArea
    infoTextSlidePrefab: "slides/InfoTextSlide.qml"
    animationSlidePrefab: "slides/AnimationSlide.qml"
    showTumboCubesSlidePrefab: "slides/ShowTumboCubesSlide.qml"
    challengeEndViewPrefab: "slides/ChallengeEndedSlide.qml"
    winnerStateSlidePrefab: "slides/WinnerStateSlide.qml"
    showTumboVideoPrefab: "widgets/InstructionVideo.qml"

    component Layer: Item { anchors.fill: parent }
    component Fade: TumboImage { anchors.fill: parent; solid: true }

    Fade { id: base; color: Look.night }
    NightBackdrop { topColor: "transparent"; bottomColor: Look.faded(Look.ink, 0.35) }
    Fade { id: middle; color: Look.faded(Look.dusk, 0) }
    // Over the other layers, so that a locked choice darkens whatever is shown.
    Fade { id: locked; color: Look.faded(Look.ink, 0); opacity: 0.45 }
    Fade { id: overlay; color: Look.faded(Look.night, 0) }

    Layer { id: bottomLayer }
    Item { id: playerScore; anchors { left: parent.left; top: parent.top; leftMargin: Look.margin; topMargin: 200 } width: 500; height: 220 }
    Item { id: tumboScore; anchors { right: parent.right; top: parent.top; rightMargin: Look.margin; topMargin: 200 } width: 500; height: 220 }
    Item { id: player2Score; anchors { right: parent.right; top: tumboScore.bottom; rightMargin: Look.margin; topMargin: Look.gap } width: 500; height: 220 }

    // Between the score boards, which stand beside it on a narrow screen.
    Column {
        anchors { top: parent.top; topMargin: 170; horizontalCenter: parent.horizontalCenter }
        width: Math.min(1200, parent.width - 2 * (Look.margin + playerScore.width + Look.gap))

        HeadingLabel { id: infoTitle; width: parent.width; centered: true; maxLines: 2 }
        HeadingLabel { id: infoRound; width: parent.width; centered: true; maxLines: 1; color: Look.sun; visible: false }
    }
    Layer { id: fullSlides }
    // Slides stand between the title and a grown shelf, whose tall form keeps to 480 on a wide phone.
    Item { id: wideSlides; anchors { top: parent.top; topMargin: 170; horizontalCenter: parent.horizontalCenter } width: 1500; height: Math.min(420, parent.height - 170 - (parent.height < 1300 ? 480 : 600) - Look.smallGap) }
    Item { id: narrowSlides; anchors { top: parent.top; topMargin: 170; horizontalCenter: parent.horizontalCenter } width: 760; height: 420 }
    Item {
        id: infoArea
        anchors { top: parent.top; topMargin: 260; horizontalCenter: parent.horizontalCenter }
        width: 760
        height: 340

        Item { id: infoSlides; anchors.fill: parent }
    }
    Layer { id: middleLayer }
    Layer { id: overlayLayer }
    BatteryPlate { anchors { right: parent.right; top: parent.top; margins: Look.margin / 2; rightMargin: Look.touch + Look.margin } }
    Layer { id: bannerLayer }
}
