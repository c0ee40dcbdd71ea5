import QtQuick
import Morvint.Ui

// A name such as "Wasp P9 | Amber Hive" on two lines: the weapon above its finish. Any other name takes one.
// Give it a width.
Column {
    id: root

    required property string name
    property int size: 25
    property color color: Theme.text
    property bool centered: true
    readonly property int bar: name.indexOf("|")

    PlainLabel {
        width: root.width
        visible: root.bar > 0
        text: root.name.slice(0, Math.max(0, root.bar)).trim()
        size: root.size * 0.8
        color: Qt.alpha(Theme.text, 0.7)
        centered: root.centered
    }
    PlainLabel {
        width: root.width
        text: root.name.slice(root.bar + 1).trim()
        size: root.size
        color: root.color
        bold: true
        centered: root.centered
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: size * 0.75
    }
}
