import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Shell

// A promoted offer. The tile's own picture is a sticker on its corner.
Item {
    id: root

    required property HomeTile tile

    Rectangle {
        id: frame
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        height: 150
        radius: 20
        color: Qt.alpha(Theme.ground, 0.6)

        Spinner { anchors.centerIn: parent; visible: root.tile.offerName === ""; size: 40; color: Theme.muted }
        WebImage { anchors.fill: parent; radius: frame.radius; crop: aspect > 1.3; url: root.tile.offerImageURL }
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: -6 }
        visible: root.tile.imageURL !== ""
        width: 72
        height: 72
        radius: 36
        color: Theme.ground
        border { width: 4; color: Theme.gold }

        WebImage { anchors { fill: parent; margins: 10 } url: root.tile.imageURL }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: frame.bottom; margins: 20; topMargin: 10 }
        spacing: 2

        // Until the offer has loaded, two shimmers stand in for its name and its call to action.
        PlainLabel { Layout.fillWidth: true; text: root.tile.offerName; size: 26; bold: true; visible: text !== "" }
        GradientLoader { Layout.preferredWidth: 260; Layout.preferredHeight: 26; text: root.tile.offerName }
        PlainLabel { Layout.fillWidth: true; text: root.tile.offerCta; size: 21; color: Theme.muted; visible: text !== "" }
        GradientLoader { Layout.topMargin: 6; Layout.preferredWidth: 180; Layout.preferredHeight: 20; text: root.tile.offerName }
        RowLayout {
            Layout.topMargin: 4
            visible: root.tile.offerReward !== ""

            RichLabel { Layout.fillWidth: true; markup: root.tile.offerReward; size: 30; color: Theme.gold; bold: true; fit: true }
            Rectangle {
                implicitWidth: 64
                implicitHeight: 42
                radius: 21
                color: Theme.success

                Icon { anchors.centerIn: parent; name: "play"; size: 24; color: Theme.darkText }
            }
        }
    }
}
