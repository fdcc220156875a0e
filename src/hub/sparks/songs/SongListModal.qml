import Tumbo.Ui
import Tumbo.Hub

TumboSingsSongListModal {
    lumEventDialogName: "song_list_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    optionalCloseDialogTumboButton: close
    songListCellPrefab: "SongListCell.qml"
    listContainerRect: list.content
    hintLabel: card.textLabel

    DialogCard {
        id: card
        implicitWidth: 1400
        height: PhoneScreen.canvasSize.height - 2 * Look.margin
        title: "#unlockable.TumboSings.SongList.Title"
        text: "#unlockable.TumboSings.SongList.Hint"
        picture: "robot/love"
        haloColor: Look.lilac

        ScrollArea { id: list; lanes: 1; spacing: Look.smallGap }
        CloseButton { id: close; lumSuffix: "_songs" }
    }
}
