import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell

// Coins for a video, and whether one can be watched now.
RowLayout {
    id: root

    required property HomeTile tile
    readonly property bool ready: tile.timerShown && tile.timerOn

    spacing: 20

    WebImage { Layout.leftMargin: 20; implicitWidth: 96; implicitHeight: 96; url: root.tile.imageURL }
    ColumnLayout {
        spacing: 4

        RichLabel { Layout.fillWidth: true; markup: root.tile.title; bold: true; fit: true }
        RichLabel {
            Layout.fillWidth: true
            markup: root.tile.timerShown ? root.tile.timerText : Texts.LOADING_VIDEO
            size: Theme.captionSize
            color: root.ready ? Theme.success : Theme.muted
            fit: true
        }
    }
    Rectangle {
        Layout.rightMargin: Theme.gap
        implicitWidth: 68
        implicitHeight: 68
        radius: 34
        color: root.ready ? Theme.success : Theme.outline

        Icon { anchors.centerIn: parent; name: root.ready ? "play" : "clock"; size: 34; color: root.ready ? Theme.darkText : Theme.muted }
    }
}
