pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Store

// All cases at once, on a sheet that rises over the case screen.
Item {
    id: root

    required property Cases logic

    opacity: logic.tiles.gridIsOn ? 1 : 0
    visible: opacity > 0
    enabled: logic.tiles.gridIsOn

    Behavior on opacity { NumberAnimation { duration: Theme.fade } }

    Card {
        x: Theme.smallGap
        y: (1 - root.opacity) * 160
        width: root.width - 2 * x
        height: root.height - Theme.tinyGap
        radius: Theme.largeRadius
        color: Theme.ground

        InputShield {}
        Heading { x: Theme.margin; anchors.verticalCenter: close.verticalCenter; markup: Texts.ALL_CASES; size: Theme.titleSize }
        IconButton {
            id: close
            objectName: "CloseGridButton"
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            iconName: "close"
            text: Texts.CLOSE
            onClicked: root.logic.AllCasesToggle()
        }
        GridView {
            id: grid
            objectName: "CaseGrid"
            anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.tinyGap; topMargin: close.y + close.height + Theme.gap }
            cellWidth: Math.floor(width / 2)
            cellHeight: 312
            clip: true
            model: root.logic.tiles.tiles
            delegate: CaseTileView {
                width: grid.cellWidth - Theme.smallGap
                height: grid.cellHeight - Theme.smallGap
                onClicked: root.logic.tiles.TileButton(caseID, true)
            }
        }
    }
}
