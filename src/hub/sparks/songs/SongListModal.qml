import Tumbo.Ui
import Tumbo.Hub

TumboSingsSongListModal {
    lumEventDialogName: "song_list_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    optionalCloseDialogTumboButton: close
    songListCellPrefab: "SongListCell.qml"
    listContainerRect: list.content

    DialogCard {
        implicitWidth: 1400
        height: PhoneScreen.canvasSize.height - 2 * Look.margin
        title: "#unlockable.TumboSings.SongList.Title"
        picture: "robot/love"
        haloColor: Look.lilac

        ScrollArea { id: list; lanes: 1; spacing: Look.smallGap }
        CloseButton { id: close; lumSuffix: "_songs" }
    }
}
