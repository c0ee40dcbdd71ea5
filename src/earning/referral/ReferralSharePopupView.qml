pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

PopupSheet {
    id: root

    required property ReferralSharePopup logic

    popup: logic
    title: Texts.SHARE_ON

    Hero { visible: root.logic.channels.count > 0; name: "art/invite"; size: 200 }
    ListNotice { visible: root.logic.channels.count === 0; text: Texts.OPTION_NOT_AVAILABLE }
    GridLayout {
        columns: 3
        columnSpacing: Theme.smallGap
        rowSpacing: Theme.smallGap

        Repeater {
            model: root.logic.channels

            Pressable {
                id: tile

                required property string logoUrl
                required property string label
                required property string channelID

                objectName: channelID
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                padding: Theme.smallGap
                topPadding: Theme.gap
                text: label
                onClicked: root.logic.ChannelButton(channelID)

                background: Card { color: Theme.raised }
                contentItem: ColumnLayout {
                    spacing: 12

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 96
                        implicitHeight: 96
                        radius: 48
                        color: Theme.accent

                        WebImage { anchors { fill: parent; margins: 22 } url: tile.logoUrl }
                    }
                    PlainLabel { Layout.fillWidth: true; text: tile.label; size: 24; bold: true; centered: true }
                }
            }
        }
    }
}
