import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Shell

// A promoted case, and how much of its price the user has saved.
Item {
    id: root

    required property HomeTile tile
    readonly property color light: Theme.colorOr(tile.caseColor, Theme.accentLight)

    Glow { anchors.centerIn: picture; width: 290; height: 246; rays: true; color: root.light; opacity: 0.5 }
    Glow { anchors.centerIn: picture; width: 290; height: 246; color: root.light; opacity: 0.5 }
    WebImage {
        id: picture
        anchors { right: parent.right; rightMargin: Theme.tinyGap; verticalCenter: parent.verticalCenter }
        width: 284
        height: 220
        url: root.tile.imageURL
    }
    ColumnLayout {
        anchors { left: parent.left; right: picture.left; top: parent.top; bottom: parent.bottom; margins: 28; rightMargin: 0 }
        spacing: 10

        RichLabel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
            markup: root.tile.title
            size: 34
            font.weight: Font.ExtraBold
            fontSizeMode: Text.Fit
        }
        RichLabel { visible: markup !== ""; markup: root.tile.progressText; size: 25; color: Theme.gold; bold: true }
        ProgressBar { visible: root.tile.progressText !== ""; value: root.tile.progress; fillColor: Theme.gold }
    }
}
