pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Earning

Item {
    id: root

    required property QuizTopBar logic
    // What each of the three markers promises.
    required property var rewards

    Layout.fillWidth: true
    implicitHeight: 104

    ProgressBar { id: bar; y: 72; width: root.width; height: 16; value: root.logic.fill; color: Theme.raised; fillColor: Theme.gold }

    Repeater {
        model: 3

        Item {
            id: marker

            required property int index
            readonly property bool complete: root.logic.milestones > index

            x: root.width * (0.375 + 0.25 * index)

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                spacing: 6

                Picture { name: marker.index < 2 ? "sprites/0" : "art/gift"; size: marker.index < 2 ? 38 : 52; anchors.verticalCenter: parent.verticalCenter; opacity: marker.complete ? 1 : 0.75 }
                PlainLabel { height: 52; text: root.rewards[marker.index]; color: marker.complete ? Theme.gold : Theme.muted; bold: true }
            }
            Rectangle {
                x: -width / 2
                y: bar.y + (bar.height - height) / 2
                width: 38
                height: 38
                radius: 19
                color: marker.complete ? Theme.gold : Theme.outline
                border { width: 4; color: Theme.ground }

                Icon { anchors.centerIn: parent; visible: marker.complete; name: "check"; size: 20; color: Theme.darkText }
            }
        }
    }
}
