import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Morvint.Ui

// A field of several lines that grows with its text.
T.TextArea {
    id: root

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Math.max(200, contentHeight + topPadding + bottomPadding)
    padding: Theme.gap
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Theme.text
    selectionColor: Theme.accent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    Accessible.name: placeholderText
    onVisibleChanged: if (!visible) focus = false

    background: FieldFrame {
        focused: root.activeFocus

        PlainLabel {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: root.padding }
            visible: !root.length && !root.preeditText
            text: root.placeholderText
            wrapMode: Text.Wrap
            color: Qt.alpha(Theme.muted, 0.7)
        }
    }
}
