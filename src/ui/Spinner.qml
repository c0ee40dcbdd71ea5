import QtQuick
import Morvint.Ui

Tinted {
    id: root

    property int size: 64

    picture: "spinner"
    color: Theme.accentLight
    sourceSize: Qt.size(size, size)

    NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
}
