import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Shell
import Morvint.Store

Item {
    id: root

    required property ItemFrame logic

    // By PayoutState: trade lock, ready, paid out, expired, none (the feed), verification.
    readonly property color statusColor: ["#FF9F43", Theme.accent, Theme.success, Theme.muted, Theme.accentLight, Theme.gold][logic.payoutState]
    readonly property string statusIcon: ["lock", "wallet", "check", "ban", "user", "shield"][logic.payoutState]
    readonly property color statusTextColor: logic.clickHint ? Theme.text : Qt.lighter(statusColor, 1.1)
    readonly property bool twoPartName: logic.itemName.includes("|")

    Pressable {
        objectName: "TileButton"
        anchors { fill: parent; margins: Theme.tinyGap }
        enabled: root.logic.own
        text: root.logic.itemName + " " + root.logic.statusText
        padding: 12
        topPadding: 20
        bottomPadding: 14
        onClicked: root.logic.Tap()

        background: ItemCard {
            itemColor: root.logic.itemColor

            WebImage { x: 12; y: 12; z: 1; width: 30; height: 30; visible: url !== ""; url: root.logic.payoutTypeIcon }
        }
        contentItem: ColumnLayout {
            spacing: 6

            ItemArt {
                Layout.fillWidth: true
                Layout.fillHeight: true
                url: root.logic.imageURL
                itemName: root.logic.itemName
                itemColor: root.logic.itemColor
                opacity: root.statusIcon === "ban" ? 0.4 : 1
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 56

                ItemName { anchors.centerIn: parent; width: parent.width; visible: root.twoPartName; name: root.logic.itemName; size: 24 }
                RichLabel {
                    anchors.fill: parent
                    visible: !root.twoPartName
                    markup: root.logic.label
                    size: 22
                    maximumLineCount: 2
                    bold: true
                    centered: true
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 46
                radius: 14
                color: root.logic.clickHint ? root.statusColor : Qt.alpha(Theme.ground, 0.6)

                RowLayout {
                    anchors { fill: parent; leftMargin: 10; rightMargin: 8 }
                    spacing: 4

                    Icon { name: root.statusIcon; size: 22; color: root.statusTextColor }
                    RichLabel {
                        Layout.fillWidth: true
                        markup: root.logic.statusText
                        size: 19
                        color: root.statusTextColor
                        bold: true
                        centered: true
                        fit: true
                        clip: true
                    }
                    Icon { visible: root.logic.arrows; name: "forward"; size: 16; color: root.statusTextColor }
                }
            }
            RichLabel {
                Layout.fillWidth: true
                markup: root.logic.timerText
                size: 19
                color: Qt.alpha(Theme.text, 0.75)
                centered: true
                fit: true
            }
        }
    }
}
