import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Store
import Morvint.Earning

// A raffle in a third of the home tab's width.
RaffleCard {
    id: root

    Layout.preferredWidth: 1
    implicitHeight: 312
    padding: 12

    contentItem: ColumnLayout {
        spacing: 2

        RaffleKind { Layout.fillWidth: true; prize: root.logic.prize; size: 20; centered: true }
        ItemArt {
            Layout.fillWidth: true
            Layout.fillHeight: true
            url: root.logic.prize.skinSprite
            itemName: root.logic.prize.skinName
            itemColor: root.logic.prize.color
        }
        ItemName { Layout.fillWidth: true; name: root.logic.prize.skinName; size: Theme.captionSize }
        TicketCount { Layout.alignment: Qt.AlignHCenter; tile: root.logic; size: 24 }
        ProgressBar {
            implicitHeight: 36
            value: root.logic.timeBar
            fillColor: root.logic.timeBarAnim ? Qt.alpha(root.color, 0.28) : Theme.danger

            PlainLabel { anchors.fill: parent; text: root.logic.timerText; size: 20; bold: true; centered: true }
        }
    }
}
