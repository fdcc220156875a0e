import Tumbo.App
import Tumbo.Ui

// In place of the boot scene, while another copy of the app has the data folder.
Item {
    anchors.fill: parent

    BootScreen { id: screen }
    AlreadyOpenNotice { loadingScreen: screen }
}
