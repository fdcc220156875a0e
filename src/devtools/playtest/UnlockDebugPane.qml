import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Locks and unlocks tricks, games and songs, and marks the minigames as played.
UnlockDebugPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    lockButton: lock
    unlockButton: unlock
    unlockSelection: selection
    unlockDifficultiesButton: difficulties
    unlockAllSongsButton: allSongs
    lockAllSongsButton: noSongs
    unlockMinigamesButton: played
    lockMinigamesButton: unplayed

    GridLayout {
        columns: 3
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        ComboBox { implicitHeight: DebugLook.row; id: selection; objectName: "unlock_selection"; implicitWidth: 520 }
        Button { implicitHeight: DebugLook.row; id: unlock; objectName: "unlock_unlock"; text: "Unlock" }
        Button { implicitHeight: DebugLook.row; id: lock; objectName: "unlock_lock"; text: "Lock" }

        Button { implicitHeight: DebugLook.row; id: allSongs; objectName: "unlock_all_songs"; text: "Unlock all songs" }
        Button { implicitHeight: DebugLook.row; id: noSongs; objectName: "unlock_no_songs"; text: "Lock all songs" }
        Button { implicitHeight: DebugLook.row; id: difficulties; objectName: "unlock_difficulties"; text: "Open all difficulties" }

        Button { implicitHeight: DebugLook.row; id: played; objectName: "unlock_minigames"; text: "Mark games as played" }
        Button { implicitHeight: DebugLook.row; id: unplayed; objectName: "unlock_no_minigames"; text: "Mark games as new" }
    }
}
