import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Morvint.Ui

T.TextField {
    id: root

    property string iconName

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 88
    leftPadding: iconName ? 76 : Theme.gap
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.accent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    Accessible.name: placeholderText
    onVisibleChanged: if (!visible) focus = false

    background: FieldFrame {
        focused: root.activeFocus

        Icon {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 34
            color: Theme.muted
        }
        PlainLabel {
            anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding }
            visible: !root.length && !root.preeditText
            text: root.placeholderText
            horizontalAlignment: root.horizontalAlignment
            color: Qt.alpha(Theme.muted, 0.7)
        }
    }
}
