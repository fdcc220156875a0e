import Tumbo.Ui
import Tumbo.Hub

PlayTokenRewardModal {
    lumEventDialogName: "play_token_reward_modal"
    dimBackground: true
    continueButton: button
    playTokenEffectAnchor: anchor
    playTokenAwardedEffectPrefab: "PlayTokenBurst.qml"
    playTokenAwardedEffectNoIconPrefab: "PlayTokenBurstNoIcon.qml"

    DialogCard {
        title: "#reward.playToken.title"
        text: "#reward.playToken.description"
        figure: Item { id: anchor; Layout.fillWidth: true; Layout.fillHeight: true }

        PrimaryButton { id: button; text: "#button.CONTINUE.caps" }
    }
}
