import QtQuick
import Morvint.Ui
import Morvint.Store

// Shows a Reel: a row of cells that runs past a golden marker and fades out to both sides.
Rectangle {
    id: root

    required property Reel reel
    // From one cell's middle to the next one's.
    required property int pitch
    property alias model: row.model
    property alias delegate: row.delegate
    property int padding: Theme.gap
    readonly property int cellWidth: pitch - row.spacing
    readonly property real cellHeight: row.height

    color: Theme.ground
    clip: true

    ListView {
        id: row
        anchors { fill: parent; topMargin: root.padding; bottomMargin: root.padding }
        orientation: ListView.Horizontal
        interactive: false
        reuseItems: true
        spacing: 12
        contentX: originX + root.reel.position * root.pitch + (root.cellWidth - width) / 2
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(root.color, 0.9) }
            GradientStop { position: 0.22; color: Qt.alpha(root.color, 0) }
            GradientStop { position: 0.78; color: Qt.alpha(root.color, 0) }
            GradientStop { position: 1; color: Qt.alpha(root.color, 0.9) }
        }
    }
    Repeater {
        model: 2

        Rectangle {
            required property int index

            x: (parent.width - width) / 2
            y: index * parent.height - height / 2
            width: 36
            height: 36
            radius: 5
            rotation: 45
            color: Theme.gold
        }
    }
}
