import QtQuick
import Tumbo.Ui

// Behind the block page while it is shown.
Rectangle {
    color: "black"
}
