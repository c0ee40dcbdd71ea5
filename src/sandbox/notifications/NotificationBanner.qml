import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Sandbox

// The banner of a push message, which slides down from the top of the screen.
Item {
    id: root

    required property SandboxNotifications logic

    implicitHeight: banner.height

    Pressable {
        id: banner

        // From the top, even for the first banner, which is made as it comes down.
        property real shownShare: 0

        objectName: "NotificationBanner"
        visible: shownShare > 0
        x: Theme.smallGap
        y: shownShare * (height + Theme.smallGap) - height
        width: root.width - 2 * x
        padding: Theme.gap
        text: root.logic.title
        Accessible.role: Accessible.AlertMessage
        background: Rectangle { radius: 36; color: Theme.text }
        contentItem: ColumnLayout {
            spacing: 4

            RowLayout {
                spacing: 12

                Picture { name: "logo/" + Edition.name.toLowerCase(); size: 40 }
                PlainLabel { Layout.fillWidth: true; text: Edition.name + " · " + root.logic.channelName; size: Theme.captionSize; color: Theme.outline }
                SandboxMark {}
            }
            PlainLabel { Layout.fillWidth: true; Layout.topMargin: Theme.tinyGap; text: root.logic.title; color: Theme.ground; bold: true }
            PlainLabel { Layout.fillWidth: true; text: root.logic.text; size: 25; color: Theme.outline; wrapMode: Text.Wrap; maximumLineCount: 3 }
        }
        onClicked: root.logic.TapBanner()
        Component.onCompleted: shownShare = Qt.binding(() => root.logic.bannerUp ? 1 : 0)

        Behavior on shownShare { NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic } }
    }
}
