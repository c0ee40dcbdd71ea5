import QtQuick
import Morvint.Ui

// A small pill with a word or a number; a dot when it has no text.
Rectangle {
    id: root

    property string text
    property string iconName
    property color textColor: Theme.text

    implicitHeight: text ? 38 : 20
    implicitWidth: text ? Math.max(implicitHeight, row.implicitWidth + Theme.gap) : implicitHeight
    radius: height / 2
    color: Theme.danger

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.tinyGap

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: root.iconName
            size: 22
            color: root.textColor
        }
        RichLabel { markup: root.text; size: 20; bold: true; color: root.textColor }
    }
}
