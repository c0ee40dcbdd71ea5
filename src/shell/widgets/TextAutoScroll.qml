import QtQuick
import Morvint.Ui

// One line of plain text that runs sideways in a loop when it is too long for its place.
Item {
    id: root

    property alias text: label.text
    property alias size: label.size
    property alias color: label.color
    property alias bold: label.bold
    property bool centered: false
    property real speed: 24
    property real spacing: 20

    readonly property bool overflows: label.implicitWidth > width
    property real shift

    implicitHeight: label.implicitHeight
    clip: overflows

    PlainLabel { id: label; x: root.overflows ? -root.shift : root.centered ? (root.width - width) / 2 : 0 }
    PlainLabel {
        visible: root.overflows
        x: label.x + label.width + root.spacing
        text: label.text
        font: label.font
        color: label.color
        Accessible.ignored: true
    }

    NumberAnimation on shift {
        running: root.overflows && root.visible
        from: 0
        to: label.width + root.spacing
        duration: 1000 * to / root.speed
        loops: Animation.Infinite
    }
}
