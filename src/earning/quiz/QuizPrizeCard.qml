import QtQuick
import Morvint.Ui
import Morvint.Store

// A prize under a cover, which slides off when it is revealed.
Pressable {
    id: root

    required property string prize
    required property string picture
    required property string tint
    required property bool picked
    required property bool revealed

    implicitHeight: 260

    Card {
        anchors.fill: parent
        color: Qt.tint(Theme.raised, Qt.alpha(Theme.colorOr(root.tint, Theme.muted), root.picked ? 0.3 : 0.1))
        border { width: root.picked ? 6 : 2; color: root.picked ? Theme.gold : Theme.outline }
        visible: root.revealed
        opacity: root.picked ? 1 : 0.6

        ItemArt { anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 220; height: 146; url: root.picture; itemColor: root.tint }
        ItemName {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -48 }
            width: parent.width - Theme.margin
            name: root.prize
            size: root.prize.length > 5 ? 27 : Theme.titleSize
        }
    }

    Item {
        anchors.fill: parent
        clip: root.revealed

        Rectangle {
            y: root.revealed ? -height : 0
            width: parent.width
            height: parent.height
            radius: Theme.radius
            border { width: 3; color: Theme.accentLight }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.accent }
                GradientStop { position: 1; color: Qt.darker(Theme.accent, 2) }
            }

            Behavior on y { enabled: root.visible; NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }

            Glow { anchors.centerIn: parent; width: 250; height: 250; rays: true; color: "white"; opacity: 0.25 }
            Picture { anchors.centerIn: parent; name: "art/gift"; size: 150 }
        }
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        visible: root.picked
        width: 48
        height: 48
        radius: 24
        color: Theme.gold

        Icon { anchors.centerIn: parent; name: "down"; size: 30; color: Theme.darkText }
    }
}
