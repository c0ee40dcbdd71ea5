pragma ComponentBehavior: Bound
import QtQuick
import Morvint.Ui
import Morvint.Core
import Morvint.Store

// The sideways list of cases, under its scrollbar and the button that shows them all.
Item {
    id: root

    required property Cases logic

    function place() {
        list.contentX = list.originX - list.leftMargin + root.logic.tiles.position * list.range;
    }

    height: allButton.height + list.height

    Connections {
        target: root.logic.tiles
        function onPositionSet() { root.place(); }
    }

    Rectangle {
        anchors { left: parent.left; leftMargin: Theme.margin + Theme.tinyGap; verticalCenter: allButton.verticalCenter }
        width: 120
        height: 8
        radius: 4
        color: Theme.raised
        visible: root.logic.tiles.scrollable

        Rectangle {
            x: (parent.width - width) * Math.max(0, Math.min(1, (list.contentX - list.originX + list.leftMargin) / Math.max(1, list.range)))
            width: parent.width * list.width / (list.width + list.range)
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }
    Button {
        id: allButton
        objectName: "AllCasesButton"
        anchors { right: parent.right; rightMargin: Theme.smallGap }
        height: 64
        small: true
        kind: Button.Bare
        textColor: Theme.accentLight
        iconName: "cases"
        text: Texts.ALL_CASES
        onClicked: root.logic.AllCasesToggle()
    }
    ListView {
        id: list

        readonly property int tileWidth: 194
        readonly property real range: Math.max(0, count * (tileWidth + spacing) - spacing + leftMargin + rightMargin - width)

        objectName: "CaseList"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 220
        leftMargin: Theme.margin
        rightMargin: Theme.margin
        spacing: Theme.smallGap
        orientation: ListView.Horizontal
        interactive: root.logic.tiles.scrollable
        model: root.logic.tiles.tiles
        delegate: CaseTileView {
            width: list.tileWidth
            height: list.height
            onClicked: root.logic.tiles.TileButton(caseID, false)
        }
        onDragStarted: root.logic.CaseTilesListDrag()
        Component.onCompleted: Qt.callLater(root.place)
    }
}
