import QtQuick

Image { source: "../view/art/dot.svg" }
