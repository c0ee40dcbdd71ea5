import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Store
import Morvint.Earning

RaffleCard {
    id: root

    implicitHeight: 272

    ItemArt {
        x: Theme.smallGap
        y: Theme.smallGap
        width: 270
        height: 180
        url: root.logic.prize.skinSprite
        itemName: root.logic.prize.skinName
        itemColor: root.logic.prize.color
    }

    ColumnLayout {
        anchors { fill: parent; margins: 20; leftMargin: 304; bottomMargin: 60 }
        spacing: 0

        RaffleKind { Layout.fillWidth: true; prize: root.logic.prize }
        ItemName { Layout.fillWidth: true; name: root.logic.prize.skinName; size: Theme.headingSize; centered: false }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: 12

            TicketCount { tile: root.logic }
            RichLabel { Layout.fillWidth: true; markup: Texts.MY_TICKETS; size: Theme.captionSize; color: Theme.muted; fit: true }
            Rectangle {
                implicitWidth: 56
                implicitHeight: 56
                radius: 28
                color: Theme.accent

                Icon { anchors.centerIn: parent; name: "plus"; size: 30 }
            }
        }
    }

    ProgressBar {
        id: bar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        height: 40
        value: root.logic.timeBar
        fillColor: root.logic.timeBarAnim ? Qt.alpha(root.color, 0.28) : Theme.danger

        Glow {
            property real travelled

            x: travelled * (bar.width - width)
            width: 160
            height: bar.height
            visible: root.logic.timeBarAnim
            color: root.color
            opacity: 0.5

            NumberAnimation on travelled { running: root.logic.shown && root.logic.timeBarAnim; from: 0; to: 1; duration: 3000; easing.type: Easing.SineCurve; loops: Animation.Infinite }
        }
        Row {
            anchors.centerIn: parent
            spacing: Theme.tinyGap

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 24 }
            PlainLabel { objectName: "Timer"; text: root.logic.timerText; size: 24; bold: true }
        }
    }
}
