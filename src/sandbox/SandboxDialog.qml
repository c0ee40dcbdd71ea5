import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core

// The frame of a stand-in's dialog. Its children form a column.
Item {
    id: root

    required property string title
    property string subtitle
    property bool closable: true
    default property alias content: panel.content

    signal dismissed

    Rectangle {
        anchors { fill: parent; topMargin: -SafeArea.top; bottomMargin: -SafeArea.bottom }
        color: Theme.scrim
    }
    InputShield {}
    Panel {
        id: panel
        anchors.centerIn: parent
        width: root.width - 2 * Theme.largeGap
        padding: Theme.margin
        radius: Theme.largeRadius

        RowLayout {
            SandboxMark {}
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "ExitButton"
                visible: root.closable
                iconName: "close"
                iconColor: Theme.muted
                text: Texts.CLOSE
                onClicked: root.dismissed()
            }
        }
        PlainLabel { Layout.fillWidth: true; text: root.title; size: 36; bold: true; wrapMode: Text.Wrap }
        PlainLabel {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.tinyGap
            visible: text !== ""
            text: root.subtitle
            color: Theme.muted
            wrapMode: Text.Wrap
        }
    }
}
