import Tumbo.Connect
import Tumbo.Ui

UpdateAppModal {
    lumEventDialogName: "update_app_modal"
    dimBackground: true
    optionalCloseDialogTumboButton: close
    updateAppButton: update
    buttonImage: update.iconImage
    kindleStoreSprite: "icon:cart-fill"

    DialogCard {
        pictureImage.sprite: "art/app-update.svg"
        title: "#connect.updateApp.title"
        text: "#connect.updateApp.text"

        CloseButton { id: close }
        PrimaryButton { id: update; icon: "bag-fill"; text: "#connect.updateApp.button" }
    }
}
