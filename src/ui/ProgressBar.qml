import QtQuick
import QtQuick.Layouts
import Morvint.Ui

Rectangle {
    id: root

    property real value // 0 to 1
    property color fillColor: Theme.accent

    Layout.fillWidth: true
    implicitHeight: 20
    radius: height / 2
    color: Qt.alpha("black", 0.35)
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        visible: root.value > 0
        width: Math.max(height, root.width * Math.min(root.value, 1))
        height: root.height
        radius: root.radius
        color: root.fillColor
    }
}
