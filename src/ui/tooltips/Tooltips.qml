import Tumbo.Ui

// The tooltips' manager with its seven templates, for the main scene.
TooltipManager {
    minBorderSpaceToEdge: Qt.point(40, 40)
    tooltipPrefabs: [
        Component { TooltipBubble { caretEdge: Qt.TopEdge } },
        Component { TooltipBubble { caretEdge: Qt.BottomEdge } },
        Component { TooltipBubble { caretEdge: Qt.LeftEdge } },
        Component { TooltipBubble { caretEdge: Qt.RightEdge } },
        Component { TooltipBubble { caretEdge: Qt.TopEdge; caretShare: 0.15 } },
        Component { TooltipBubble { caretEdge: Qt.BottomEdge; caretShare: 0.85 } },
        Component { TooltipBubble { caretEdge: Qt.BottomEdge; caretShare: 0.15 } }
    ]
}
